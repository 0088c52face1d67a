#include "expansion/companies/CompanyRules.h"

#include <algorithm>
#include <cmath>

namespace wm::company {

float AffordableBikes(float unsold, float coins) {
    constexpr float coinsKept = 100'000;
    return std::max(std::min(unsold, (coins - coinsKept) / coinsPerFleetBike), 0.0f);
}

float WaitingBranches(float waiting, int bikesAdded) {
    const float sum = waiting + static_cast<float>(bikesAdded) / bikesPerBranch;
    return static_cast<float>(std::nearbyint(static_cast<double>(sum) * 10) / 10);
}

}  // namespace wm::company
