/*
 * Sums the shares of a design's unit cost into bikeCost and clears them, walking one table of
 * member pointers.
 */
#include "core/money/PartCosts.h"

#include "design/parts/TechDescription.h"

namespace wm {
namespace {

#define WM_SHARE(Part, cost) &PartCosts::cost,
// The macro ends in a comma, so this & takes the address of the fifteenth share.
constexpr float PartCosts::*shares[] = {WM_PRICED_PARTS(WM_SHARE) & PartCosts::featuresCost};
#undef WM_SHARE

}  // namespace

void PartCosts::AddFeaturesCostCoins() {
    featuresCost = static_cast<float>(
        *TechDescription::price0 + *TechDescription::price1 + *TechDescription::price2 + *TechDescription::price3);
}

void PartCosts::AddCostCoins2() {
    bikeCost = 0;
    for (const auto share : shares) bikeCost += this->*share;
}

void PartCosts::ZeroCost() {
    SpearsCostNull();
    bikeCost = 0;
}

void PartCosts::SpearsCostNull() {
    for (const auto share : shares) this->*share = 0;
}

}  // namespace wm
