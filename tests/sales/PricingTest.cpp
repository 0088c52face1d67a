/*
 * Checks the price rules and the ratings that build on them. A price's band, taken relative to the
 * unit cost, gives a review point and a sale potential; the point then feeds the price's
 * sub-rating, beside the tiers of the parts, in the overall rating.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/Random.h"
#include "sales/price/Pricing.h"
#include "sales/rating/Rating.h"

namespace wm {
namespace {

TEST(Pricing, TheSliderEndsAtSixTimesTheCostWithinItsLimits) {
    // Six times 3000 is 18,000, raised to the lower limit of 20,000; six times 5000 is 30,000, cut
    // to 25,000.
    EXPECT_EQ(HighestPrice(3000), 20'000);
    EXPECT_EQ(HighestPrice(4000), 24'000);
    EXPECT_EQ(HighestPrice(5000), 25'000);
}

// With a cost of 2000 the bands end at 2, 2.8, 3.5, 3.9 and 5 times the cost. Beyond the last one
// the point stays 0 and the potential still drops.
TEST(Pricing, EachBandIncludesItsUpperEnd) {
    const struct {
        float price;
        int point;
        float potential;
    } cases[] = {{4000, 4, 0.8f}, {4001, 3, 0.7f}, {5600, 3, 0.7f}, {5601, 2, 0.5f}, {7000, 2, 0.5f}, {7001, 1, 0.4f},
        {7800, 1, 0.4f}, {7801, 0, 0.2f}, {10'000, 0, 0.2f}, {10'001, 0, 0.1f}};
    for (const auto& [price, point, potential] : cases) {
        EXPECT_EQ(BandOfPrice(price, 2000).reviewPoint, point) << price;
        EXPECT_EQ(BandOfPrice(price, 2000).salePotential, potential) << price;
    }
    // A cost of zero gives no usable ratio and lands in the worst band.
    EXPECT_EQ(BandOfPrice(1000, 0).salePotential, 0.1f);
}

std::pair<float, float> RatingsOf(int tier, int pricePoint) {
    Random random(7);
    // The range starts inverted, so the first rating replaces both ends. The fixed seed makes the
    // 3000 draws repeatable.
    std::pair range{10.0f, 0.0f};
    for (int design = 0; design < 3000; ++design) {
        std::array<float, subjectCount> parts{};
        for (int subject = 0; subject < subjectCount; ++subject) {
            parts[subject] = DrawSubRating(subject, subject == priceSubject ? pricePoint : tier, random).value();
        }
        range = {std::min(range.first, OverallRating(parts)), std::max(range.second, OverallRating(parts))};
    }
    return range;
}

TEST(Rating, SpansWhatTheTiersAndThePriceAllow) {
    EXPECT_NEAR(RatingsOf(4, 4).first, 9.5f, 0.01f);
    EXPECT_NEAR(RatingsOf(4, 4).second, 10, 0.01f);
    EXPECT_NEAR(RatingsOf(0, 0).first, 2.5f, 0.15f);
    EXPECT_NEAR(RatingsOf(0, 0).second, 4, 0.15f);

    Random random(1);
    // Tiers and points run from 0 to 4; outside them the result is empty.
    EXPECT_FALSE(DrawSubRating(framePart, 5, random));
    EXPECT_FALSE(ReviewKey(priceSubject, -1, 1));
}

TEST(Rating, TheGaugeShortensCoinsDownward) {
    // Shortening starts at 900 and cuts digits off instead of rounding, so 1,299,999 stays 1.2M.
    // Negative sums are left whole.
    const std::pair<float, const char*> cases[] = {{899, "899"}, {900, "0.9k"}, {12'000, "12k"}, {1'000'000, "1M"},
        {1'299'999, "1.2M"}, {-5000, "-5000"}, {2.5e15f, "2500T"}};
    for (const auto& [coins, text] : cases) EXPECT_EQ(ScoreText(coins), text);
}

}  // namespace
}  // namespace wm
