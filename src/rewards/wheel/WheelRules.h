#pragma once

#include <optional>

#include "rewards/boxes/PrizeTiers.h"

namespace wm::wheel {

/// The indexes of the pieces.
enum Piece {
    nextBuilding,
    manyHearts,
    manyCoins,
    nextPart,
    someHearts,
    nextDream,
    nextPartAgain,
    someCoins,
    nextShape,
    nothing,
    pieceCount
};

int PaidSpinPrice(int paidSpinsSoFar);

/// What a piece pays; 0 for the others.
float CoinsOf(int piece);
float HeartsOf(int piece);

/// The wheel gives out items 1 to 5 of every group, all the firsts before all the seconds.
inline constexpr int partCount = 5 * accessoryGroupCount;
constexpr PrizeGroup GroupOfPart(int part) { return PrizeGroup{part % accessoryGroupCount}; }
constexpr int ItemOfPart(int part) { return part / accessoryGroupCount + 1; }

/// Small dreams and frame shapes are given out from number 1.
inline constexpr int dreamCount = 8, shapeCount = 7;
float HeartsOfDream(int dream);

/// For a piece that gives the next of a series: the place in that series, from 0, of the first not yet owned.
std::optional<int> NextOfSeries(int piece);

}  // namespace wm::wheel
