/*
 * Holds the wheel's prices and payouts and finds which item a piece gives next. Ownership is
 * looked up afresh for each search, so the answer moves on once an item is acquired.
 */
#include "rewards/wheel/WheelRules.h"

#include <algorithm>
#include <array>

#include "core/record/SaveDataFamilies.h"
#include "office/buildings/Premises.h"

namespace wm::wheel {
namespace {

// Scans upward, so a gap is filled first: with places 0 and 2 owned the answer is 1. An empty
// result means the series is complete.
template <class IsOwned>
std::optional<int> FirstMissing(int count, IsOwned isOwned) {
    for (int place = 0; place < count; ++place) {
        if (!isOwned(place)) return place;
    }
    return std::nullopt;
}

}  // namespace

int PaidSpinPrice(int paidSpinsSoFar) {
    constexpr std::array prices{500'000, 750'000, 1'000'000, 1'250'000, 1'500'000, 1'750'000, 2'000'000, 2'500'000,
        3'000'000, 4'000'000, 5'000'000};
    // Clamping keeps the index inside the table: 0 earlier spins give 500,000, and 10 or more give
    // 5,000,000.
    return prices[std::clamp<int>(paidSpinsSoFar, 0, prices.size() - 1)];
}

float CoinsOf(int piece) { return piece == manyCoins ? 2'000'000 : piece == someCoins ? 1'000'000 : 0; }

float HeartsOf(int piece) { return piece == manyHearts ? 200 : piece == someHearts ? 100 : 0; }

float HeartsOfDream(int dream) {
    constexpr std::array<float, dreamCount> hearts{5, 10, 35, 35, 75, 150, 250, 350};
    // Dreams count from 1, so dream 3 pays 35; at() throws outside 1 to 8.
    return hearts.at(dream - 1);
}

std::optional<int> NextOfSeries(int piece) {
    switch (piece) {
        case nextBuilding:
            return FirstMissing(buildings.size(), [](int place) { return Record().*buildings[place].isOwned; });
        case nextPart:
        case nextPartAgain:
            return FirstMissing(partCount, [](int part) { return OwnsAccessory(GroupOfPart(part), ItemOfPart(part)); });
        case nextDream: return FirstMissing(dreamCount, [](int place) { return family::isSmallDream[place + 1]; });
        case nextShape: return FirstMissing(shapeCount, [](int place) { return family::isFramePurchased[place + 1]; });
        default: return std::nullopt;
    }
}

}  // namespace wm::wheel
