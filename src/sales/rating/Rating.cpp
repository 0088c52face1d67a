/*
 * Turns points from 0 to 4 into random sub-ratings, an overall score and the keys of review
 * phrases, and shortens coin amounts for display. Parts and price use the same points but
 * different tables, chosen by the subject.
 */
#include "sales/rating/Rating.h"

#include <cmath>

#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

struct Spread {
    float low, high;
};

// Indexed by point. Equal ends mean a fixed rating, so a top-tier part always scores 1.
constexpr Spread partSpreads[partTierCount] = {{0.3f, 0.5f}, {0.5f, 0.8f}, {0.7f, 0.9f}, {0.8f, 1}, {1, 1}};
constexpr Spread priceSpreads[partTierCount] = {{0.1f, 0.1f}, {0.1f, 0.3f}, {0.3f, 0.4f}, {0.5f, 0.7f}, {0.8f, 1}};
constexpr std::string_view priceTopics[partTierCount] = {
    "VeryExpensivePrice", "VeryExpensivePrice", "VeryExpensivePrice", "ReasonnablePrice", "BestPrice"};

bool IsPoint(int point) { return point >= 0 && point < partTierCount; }

}  // namespace

std::optional<float> DrawSubRating(int subject, int point, Random& random) {
    if (!IsPoint(point)) return std::nullopt;
    const Spread spread = (subject == priceSubject ? priceSpreads : partSpreads)[point];
    // A fixed rating is returned without drawing a random number.
    return spread.low == spread.high ? spread.low : random.Range(spread.low, spread.high);
}

float OverallRating(const std::array<float, subjectCount>& subRatings) {
    float sum = 0;
    for (const float subRating : subRatings) sum += subRating;
    // Sub-ratings of 0.5, 0.6, 0.7 and 0.2 add up to 2, average 0.5 and give 5.
    return sum / subjectCount * 10;
}

std::optional<std::string> ReviewKey(int subject, int point, int variant) {
    if (!IsPoint(point)) return std::nullopt;
    const std::string_view topic =
        subject == priceSubject ? priceTopics[point] : FactsOfTier(subject, point)->reviewTopic;
    return std::string(topic) + "_Review_" + std::to_string(variant);
}

std::string ScoreText(float coins) {
    constexpr std::array suffixes{"", "k", "M", "B", "T"};
    std::size_t step = 0;
    // Each step divides by 1,000 and cuts to one decimal: 1,250,000 becomes 1,250, then 1.2, shown
    // as "1.2M". Steps begin at 900, and stop at the last suffix however large the amount.
    for (; step + 1 < suffixes.size() && coins >= 900; ++step) coins = std::floor(coins / 100) / 10;
    return FixedDecimals(coins, coins == std::floor(coins) ? 0 : 1) + suffixes[step];
}

}  // namespace wm
