#pragma once

namespace wm::company {

inline constexpr float foundingCoins = 100'000'000, foundingHearts = 1'000;
inline constexpr float saleCoins = 80'000'000, saleHearts = 800;
inline constexpr float chargeSeconds = 5;

/// The sharing fleet: bikes make a branch, each costs its fitting out, and some coins always stay behind.
inline constexpr int bikesPerBranch = 25'000;
inline constexpr float coinsPerFleetBike = 1'000;
inline constexpr float coinsKept = 100'000;
inline constexpr double stationCoins = 25'000'000, stationHearts = 250;

/// How many of the unsold bikes the coins above those kept pay for; negative when even those are short.
float FleetBikesPaidFor(float unsold, float coins);
/// The same, never below none.
float AffordableBikes(float unsold, float coins);
/// The branches that wait once more bikes have joined, kept to one decimal.
float WaitingBranches(float waiting, int bikesAdded);

}  // namespace wm::company
