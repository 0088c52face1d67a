#pragma once

#include <array>
#include <string_view>

namespace wm {

/// The three researched parts of a bike.
enum BikePart { framePart, batteryPart, enginePart };
inline constexpr int ratedPartCount = 3;
inline constexpr int partTierCount = 5;

/// A tier from 0 to 4 for each `BikePart`.
using PartTiers = std::array<int, ratedPartCount>;

/// How one tier of one part is presented.
struct TierFacts {
    std::string_view cardName;      ///< On the finished bike's card...
    float cardBar;                  ///< ...with this much of its bar.
    std::string_view contractName;  ///< In contracts.
    std::string_view reviewTopic;   ///< The stem of its reviews' phrase keys.
};

/// Null for a tier that does not exist.
const TierFacts* FactsOfTier(int part, int tier);

}  // namespace wm
