#pragma once

#include <array>
#include <optional>
#include <string>

#include "sales/rating/PartTiers.h"

// A design is judged on four subjects: its three parts by their tiers, and its price by its price point.
namespace wm {

class Random;

inline constexpr int priceSubject = ratedPartCount;
inline constexpr int subjectCount = ratedPartCount + 1;
inline constexpr int reviewsPerTopic = 3;

/// From 0 to 1. Nothing for a point outside 0 to 4.
std::optional<float> DrawSubRating(int subject, int point, Random& random);
/// From 0 to 10.
float OverallRating(const std::array<float, subjectCount>& subRatings);
/// The phrase key of a review; `variant` counts from 1. Nothing for a point outside 0 to 4.
std::optional<std::string> ReviewKey(int subject, int point, int variant);

/// The coins that fill the gauge of the company's worth.
inline constexpr float fullCompanyWorth = 1'100'000'000;
/// "899", "0.9k", "12k", "1.2M": always rounded down.
std::string ScoreText(float coins);

}  // namespace wm
