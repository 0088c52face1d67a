/*
 * Checks the arithmetic of a sale: copies sold, tax, hearts and the settled result. Most cases
 * change one or two fields of a common market, so a failure points at a single rule. SettleSale
 * draws from the Random it is given, hence the fixed seeds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/services/Random.h"
#include "sales/run/SaleRules.h"

namespace wm {
namespace {

// The base for the cases: 1000 x 0.8 x 0.8 = 640 copies. Lap 10 lies past the early laps, which
// have rules of their own.
const Market seasoned{
    .made = 1000, .unitCost = 1000, .price = 2000, .rating = 0.8f, .salePotential = 0.8f, .isLevel2 = true, .lap = 10};

TEST(SaleRules, CopiesSold) {
    using enum RunKind;
    // Billboards and the big store each raise 640 by 35% to 864, the small store by 15% to 736;
    // owning both stores still gives 864, so they do not multiply. Demand is capped at the batch
    // before bad news halves it, 1000 to 500, and capped again after good news. Rating and
    // potential of 0.1 would leave 10 copies without the floor.
    const struct {
        const char* what;
        RunKind kind;
        std::function<void(Market&)> change;
        float sold;
    } cases[] = {
        {"rating times potential", Normal, [](Market&) {}, 640},
        {"a campaign", Billboards, [](Market&) {}, 864},
        {"the small store", Normal, [](Market& m) { m.hasSmallStore = true; }, 736},
        {"the big store replaces it", Normal, [](Market& m) { m.hasSmallStore = m.hasBigStore = true; }, 864},
        {"bad news hits a capped demand", Internet, [](Market& m) { m.hasBigStore = true, m.newsFactor = 0.5f; }, 500},
        {"good news sells no more than all", Internet, [](Market& m) { m.newsFactor = 1.4f; }, 1000},
        {"before level 2", Normal, [](Market& m) { m.isLevel2 = false, m.rating = 0; }, 800},
        {"before level 2, promoted", Internet, [](Market& m) { m.isLevel2 = false; }, 950},
        {"the first laps", Papers, [](Market& m) { m.lap = 3; }, 800},
        {"the middle laps", Normal, [](Market& m) { m.lap = 8; }, 960},
        {"overpriced in the middle laps", Normal, [](Market& m) { m.lap = 4, m.salePotential = 0.2f; }, 400},
        {"the same, promoted", Papers, [](Market& m) { m.lap = 5, m.salePotential = 0.2f; }, 500},
        {"the floor", Internet, [](Market& m) { m.rating = 0.1f, m.salePotential = 0.1f; }, 180},
        {"a rare batch", Normal, [](Market& m) { m.made = 49, m.rating = 0; }, 49},
        {"a contract", Contract, [](Market& m) { m.rating = 0; }, 1000},
    };
    for (const auto& [what, kind, change, sold] : cases) {
        Market market = seasoned;
        change(market);
        EXPECT_NEAR(CopiesSold(kind, market), sold, 0.01f) << what;
    }
}

TEST(SaleRules, TaxGrowsWithTheBatchAndSparesALoss) {
    // The profit of 1000 is taxed at 10% up to 3000 copies, 30% up to 9000 and 50% above. A loss
    // pays nothing, whatever the batch.
    EXPECT_FLOAT_EQ(SalesTax(3000, 2000, 3000), 100);
    EXPECT_FLOAT_EQ(SalesTax(3000, 2000, 3001), 300);
    EXPECT_FLOAT_EQ(SalesTax(3000, 2000, 9000), 300);
    EXPECT_FLOAT_EQ(SalesTax(3000, 2000, 9001), 500);
    EXPECT_EQ(SalesTax(1000, 2000, 9001), 0);
}

TEST(SaleRules, HeartsFollowTheSoldShare) {
    // Half the batch sold lands halfway between the ends: 30 + 0.5 x 30 = 45. More sold than made
    // stops at 60, and an empty batch gives the lower end without dividing by zero.
    EXPECT_EQ(HeartsForSale(100, 50, 30, 60), 45);
    EXPECT_EQ(HeartsForSale(100, 500, 30, 60), 60);
    EXPECT_EQ(HeartsForSale(0, 0, 30, 60), 30);

    Random random(1);
    Market market = seasoned;
    // The 50 on top are granted before level 3 only. Both calls draw from the same Random, so
    // their order is part of the expected numbers.
    EXPECT_EQ(SettleSale(RunKind::Internet, market, random).hearts, 228 + 50);
    market.isLevel3 = true;
    EXPECT_EQ(SettleSale(RunKind::Internet, market, random).hearts, 227);
}

TEST(SaleRules, ASellOutHasNoCostsAndAFixedPrice) {
    Random random(1);
    for (int run = 0; run < 200; ++run) {
        const SaleResult result = SettleSale(RunKind::Resale, seasoned, random);
        // A copy brings 900, whatever its price of 2000. The production cost is not deducted
        // again, so just the 10% tax comes off: 900,000 - 90,000.
        EXPECT_FLOAT_EQ(result.turnover, 900'000);
        EXPECT_FLOAT_EQ(result.profit, 810'000);
        // Fans and hearts are drawn at random, which is why the sale is repeated and checked
        // against a range.
        EXPECT_TRUE(result.fans >= 75 && result.fans <= 154) << result.fans;
        EXPECT_TRUE(result.hearts >= 35 && result.hearts <= 64) << result.hearts;
    }
}

}  // namespace
}  // namespace wm
