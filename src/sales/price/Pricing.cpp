/*
 * Sets the price slider's upper end and sorts a price into a band by its ratio to the unit cost.
 */
#include "sales/price/Pricing.h"

#include <array>
#include <limits>

#include "platform/scene/Geometry.h"

namespace wm {
namespace {

constexpr Color brightGreen = Rgb(0x4CD137), yellow = Rgb(0xFBC531), orange = Rgb(0xE86E18);

// Must stay in rising order, because the first band that fits is taken.
constexpr std::array<PriceBand, 6> bands{{
    {2, 4, 0.8f, brightGreen},
    {2.8f, 3, 0.7f, yellow},
    {3.5f, 2, 0.5f, orange},
    {3.9f, 1, 0.4f, orange},
    {5, 0, 0.2f, lossRed},
    {std::numeric_limits<float>::infinity(), 0, 0.1f, lossRed},
}};

}  // namespace

// A unit cost of 3,000 gives 18,000, raised to 20,000; 4,000 gives 24,000; 5,000 gives 30,000, cut
// to 25,000.
float HighestPrice(float unitCost) { return Clamp(6 * unitCost, 20'000, 25'000); }

// At a unit cost of 1,000, a price of 2,500 is over 2 times the cost but within 2.8, so it gets
// the second band.
const PriceBand& BandOfPrice(float price, float unitCost) {
    for (const PriceBand& band : bands) {
        if (price <= band.upToTimesCost * unitCost) return band;
    }
    // Reached at a unit cost of 0, where infinity times 0 is not a number and no comparison holds.
    return bands.back();
}

}  // namespace wm
