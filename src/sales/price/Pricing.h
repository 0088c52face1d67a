#pragma once

#include "platform/scene/Color.h"

namespace wm {

inline constexpr float lowestPrice = 1000;
/// The upper end of the price slider.
float HighestPrice(float unitCost);

/// How buyers and reviewers take a price, measured against the unit cost.
struct PriceBand {
    float upToTimesCost;
    int reviewPoint;
    float salePotential;  ///< The share of a batch that can sell.
    Color color;
};
const PriceBand& BandOfPrice(float price, float unitCost);

// The colours of a figure that is a gain, and of one that is a loss.
inline constexpr Color incomeGreen = Rgb(0x44BD32);
inline constexpr Color lossRed = Rgb(0xD63031);

}  // namespace wm
