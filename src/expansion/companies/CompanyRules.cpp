/*
 * Works out how many bikes the coins can move into the fleet and how many branches they make.
 */
#include "expansion/companies/CompanyRules.h"

#include <algorithm>
#include <cmath>

namespace wm::company {

float FleetBikesPaidFor(float unsold, float coins) { return std::min(unsold, (coins - coinsKept) / coinsPerFleetBike); }

float AffordableBikes(float unsold, float coins) { return std::max(FleetBikesPaidFor(unsold, coins), 0.0f); }

float WaitingBranches(float waiting, int bikesAdded) {
    // The cast keeps the fraction: 0.3 waiting plus 60,000 bikes gives 2.7.
    const float sum = waiting + static_cast<float>(bikesAdded) / bikesPerBranch;
    return static_cast<float>(std::nearbyint(static_cast<double>(sum) * 10) / 10);
}

}  // namespace wm::company
