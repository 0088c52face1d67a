/*
 * Checks the shapes drawn for stock prices: candles, area polygons, the fill around a cut line and
 * the moving average. Most tests share one short price list, small enough to work out by hand.
 */
#include "management/stocks/ChartGeometry.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

const std::vector<float> prices{5, 9, 2, 4, 8, 6, 7};

TEST(ChartGeometry, CandlesCoverWholeGroupsOfTicks) {
    // Groups of three give 5, 9, 2 and 4, 8, 6; the leftover 7 makes no candle. The first opens at
    // 5 and closes at 2, so it falls.
    std::vector<Candle> candles = BuildCandles(prices, 3);
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_FALSE(candles[0].IsRising());
    EXPECT_EQ(candles[1].y_opn, 4);
    EXPECT_EQ(candles[1].y_cls, 6);
    EXPECT_EQ(WindowOf(candles, 30), (Rect{{0, 2}, {5, 9}}));
    // A window of no ticks still shows the last candle.
    EXPECT_EQ(WindowOf(candles, 0), (Rect{{3, 4}, {5, 8}}));

    // The new price becomes the close and stretches the low down to 1.
    candles[1].Follow(1);
    EXPECT_FALSE(candles[1].IsRising());
    EXPECT_EQ(WindowOf(candles, 0), (Rect{{3, 1}, {5, 8}}));
    EXPECT_TRUE(BuildCandles(prices, 8).empty());
}

TEST(ChartGeometry, TheAreaShowsTheLastTicksAndIsNeverFlat) {
    EXPECT_EQ(WindowOf(BuildPolygons(prices, 3), 3), (Rect{{4, 6}, {7, 8}}));
    // Seven prices have six steps between them, however many are asked for.
    EXPECT_EQ(BuildPolygons(prices, 100).size(), 6u);
    EXPECT_TRUE(BuildPolygons({}, 30).empty());
    // Equal prices still need some height, or scaling to the window would divide by zero.
    EXPECT_GT(WindowOf(BuildPolygons(std::vector<float>{3, 3}, 30), 30).Height(), 0);
}

TEST(ChartGeometry, TheFillSplitsWhereItMeetsTheCut) {
    const Polygon falling{0, 1, 8, 4};
    ASSERT_EQ(falling.Fill(2).size(), 1u);
    EXPECT_TRUE(falling.Fill(2)[0].isAbove);
    EXPECT_FALSE(falling.Fill(9)[0].isAbove);
    EXPECT_EQ(falling.Fill(4).size(), 2u);

    const std::vector<Polygon::Patch> crossed = falling.Fill(5);
    ASSERT_EQ(crossed.size(), 2u);
    EXPECT_TRUE(crossed[0].isAbove);
    EXPECT_FALSE(crossed[1].isAbove);
    // The edge falls from 8 to 4 and meets 5 after (8 - 5) / (8 - 4) = 0.75 of its width.
    EXPECT_EQ(crossed[0].corners[1], (Vec2{0.75f, 5}));
}

TEST(ChartGeometry, TheAverageIsOfThePricesBeforeEachTick) {
    // The first value is (5 + 9 + 2 + 4) / 4 = 5 and belongs to the fifth tick; the last price, 7,
    // enters no average.
    EXPECT_EQ(MovingAverage(prices, 4), (std::vector<float>{5, 5.75f, 5}));
    EXPECT_TRUE(MovingAverage(prices, 7).empty());
}

}  // namespace
}  // namespace wm
