/*
 * Trades on a chart whose price the tests set by hand, and checks the coins that positions bring
 * or cost. The Trading fixture stops the random movement, so a profit can be worked out exactly
 * from the opening and closing price. The StockMarket tests at the end do without that fixture,
 * since they need a market with no chart yet or only the ticker.
 */
#include <gtest/gtest.h>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/stocks/Chart.h"
#include "management/stocks/Position.h"
#include "management/stocks/StockPanelManager.h"
#include "management/stocks/StockTicker.h"
#include "office/hub/UIManager.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Director.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "playtest/Session.h"

namespace wm {
namespace {

/// The trading panel, open on a price that stands still at 2,000 until a test moves it.
class Trading : public testing::Test {
protected:
    Trading() {
        game.Do("visit management-stock");
        // With no volatility the price moves only when a test moves it, which exact profits depend
        // on.
        chart().vol = 0;
        MovePriceTo(2'000);
    }
    static Chart& chart() { return *Chart::instance; }
    static StockPanelManager& panels() { return *StockPanelManager::Instance; }
    // Measured from the 1'600'000 coins the session starts with, so it goes wrong once a test sets
    // coinsCost itself.
    static float Profit() { return Record().coinsCost - 1'600'000; }
    void MovePriceTo(float price) {
        chart().Current().y_value = price;
        // Gives the chart time to take in the new price before the positions are read.
        game.Wait(1.1);
    }

    playtest::Session game;
};

TEST_F(Trading, RowsCloseTheirOwnPositionAfterRenumbering) {
    game.Do("tap stock/buy\ntap stock/sell");
    MovePriceTo(2'010);
    game.Do("tap stock/buy");
    MovePriceTo(2'030);
    // A position here earns 100 per point less 100. The purchase at 2'000 makes 30 * 100 - 100 =
    // 2'900, the sale loses 3'100, and the purchase at 2'010 makes 20 * 100 - 100 = 1'900.
    EXPECT_EQ(chart().balanceBenefit, 2'900 - 3'100 + 1'900);

    // Row 0 is closed three times, as the remaining rows move up after each close. The totals add
    // up: 2'900, then 2'900 - 3'100 = -200, then -200 + 1'900 = 1'700.
    for (const int profit : {2'900, -200, 1'700}) {
        EXPECT_TRUE(*Chart::isPositionOpen);
        game.Tap(chart().positions[0]->GetNode().Find("end")->ToCanvas());
        EXPECT_EQ(Profit(), profit);
    }
    EXPECT_FALSE(*Chart::isPositionOpen);
    EXPECT_EQ(chart().menu_Historic->ChildCount(), 3);
    game.Do("expect-shown stock/more");
}

TEST_F(Trading, ABenefitIsBookedOnce) {
    chart().PerformBuy();
    MovePriceTo(2'051);
    chart().CloseTransactions();
    // Opened and closed with no time between, the second position adds nothing. If the first
    // benefit of 51 * 100 - 100 = 5'000 were still held, it would be paid twice.
    chart().PerformBuy();
    chart().CloseTransactions();
    EXPECT_EQ(Profit(), 5'000);
}

TEST_F(Trading, AMarginCallOffScreenPutsThePanelAwayAndTheNextShareStartsFresh) {
    game.Do("tap stock/sell\ntap stock/close\nwait 2");
    EXPECT_TRUE(panels().isStockOpen);
    // At 17'998 the sale has lost 15'998 * 100 + 100 = 1'599'900, which leaves 100 coins and the
    // position open. One more point takes exactly the last 100.
    MovePriceTo(17'998);
    EXPECT_TRUE(*Chart::isPositionOpen);
    MovePriceTo(17'999);
    EXPECT_EQ(Record().coinsCost, 0);
    EXPECT_FALSE(panels().isStockOpen);

    chart().elapsed = 0;
    game.Do("tap office/stocks\npress share-7\nwait 0.4");
    EXPECT_EQ(chart().title->PlainText(), "Tyrelle");
    EXPECT_GT(chart().set_buy, 8'800);
    EXPECT_LT(chart().set_buy, 9'902);
}

TEST_F(Trading, VolumeStopsAtAHundredTimesTheCoins) {
    MovePriceTo(50);
    Record().coinsCost = 1'000;
    for (int press = 0; press < 30; ++press) chart().ChangeVolumePlus();
    // 2'000 shares at 50 are worth 100'000, a hundred times the 1'000 coins held.
    EXPECT_EQ(chart().val_volume, 2'000);

    Record().coinsCost = 200e6f;
    for (int press = 0; press < 3; ++press) chart().ChangeVolumeMinus();
    EXPECT_EQ(chart().val_volume, 1'000);
    chart().PerformBuy();
    // While a position is open the volume must stay as it was, although the coins would allow
    // more.
    chart().ChangeVolumePlus();
    EXPECT_EQ(chart().val_volume, 1'000);
}

TEST_F(Trading, ASpikeMultipliesTheVolatilityAndLeavesItHigh) {
    chart().vol = 10;
    chart().PerformSell();
    chart().timeIntervalBeforeStart = chart().timerVol = 2;
    game.Wait(3);
    // The volatility goes from 10 to 50 and then to 150: the second spike multiplies what the
    // first one left, not the starting value.
    EXPECT_EQ(chart().vol, 50);
    game.Wait(2);
    EXPECT_EQ(chart().vol, 150);
}

TEST_F(Trading, PositionsEndWithTheScene) {
    chart().PerformBuy();
    game.GetDirector().LoadScene("MainMenu");
    game.Wait(1);
    EXPECT_FALSE(*Chart::isPositionOpen);
    EXPECT_EQ(Profit(), 0);
}

TEST_F(Trading, ZoomStaysWithinWhatThereIs) {
    const auto zoomed = [](int step) {
        for (int press = 0; press < 30; ++press) chart().ChangeZoom(step);
        return chart().ticksToShow;
    };
    EXPECT_EQ(zoomed(-1), 5);
    EXPECT_EQ(zoomed(1), 20);
    chart().ChangeCandlesPolygon();
    // The other drawing mode has its own range, from 25 up to the number of values in the series.
    EXPECT_EQ(zoomed(-1), 25);
    EXPECT_EQ(zoomed(1), static_cast<int>(chart().Current().y_lastValue.size()));
}

TEST_F(Trading, BadInputAndAnEmptySeriesAreHarmless) {
    TextField field;
    const float cut = chart().y_cut;
    // These cover empty text, no number, a number with a tail, the special values a float parser
    // may accept, and a number too large for a float.
    for (const char* text : {"", "x", "12x", "nan", "inf", "1e99"}) {
        field.SetTextSilently(text);
        chart().AddFunds(text);
        chart().ChangeCut(text);
        chart().ChangeMACD(field);
    }
    EXPECT_EQ(Profit(), 0);
    EXPECT_EQ(chart().y_cut, cut);
    EXPECT_EQ(chart().SMAPoints, 20);
    field.SetTextSilently("4");
    chart().ChangeMACD(field);
    // A period of 4 is too small, and the field itself is rewritten to show the 5 used instead.
    EXPECT_EQ(field.GetText(), "5");

    chart().SelectDataType(1);
    game.Do("tap stock/zoom-in\ntap stock/average\ntap stock/mode\nwait 2");
    EXPECT_FALSE(chart().HasPlot());
}

TEST(StockMarket, ARedrawBeforeTheFirstChartExistsIsSkipped) {
    playtest::Session game;
    game.Do("visit management-shares\ntap share-0");
    ASSERT_TRUE(StockPanelManager::Instance->isStockOpen);
    ASSERT_FALSE(Chart::instance);
    EXPECT_NO_THROW(Game::Instance->UpdateUI());
}

TEST(StockMarket, TheTickerLeansWithTheNews) {
    playtest::Session game;
    game.Do("stage management-trader");
    StockTicker& ticker = The<StockTicker>();
    const auto risingOf20 = [&] {
        int rising = 0;
        for (int item = 0; item < 20; ++item) {
            ticker.AddTickerItem("Lithora");
            // An index below 5 counts as a rising item.
            rising += ticker.index < 5;
        }
        return rising;
    };
    News::Instance->isNegative = true;
    EXPECT_EQ(risingOf20(), 0);
    // The negative news stays on, so the 20 rising items for stories 1 and 3 show that the
    // prototyping story outweighs it.
    UIManager::Instance->isPrototyping = Dialogues::Instance->isGoodBadNews = true;
    for (int news = 0; news < 4; ++news) {
        Dialogues::Instance->indexNews = news;
        EXPECT_EQ(risingOf20(), news == 1 || news == 3 ? 20 : 0);
    }
}

}  // namespace
}  // namespace wm
