/*
 * Checks how the balance is shown, spent and saved, by Game directly and by CountUp, which moves
 * coins and hearts over some seconds. A running CountUp changes the label frame by frame, while
 * the record changes when it is booked: at its end, by its owner, by another purchase or when the
 * scene closes. The tests therefore compare three things that may differ for a while: the label,
 * the record and the save on disk.
 */
#include "core/SceneFixture.h"
#include "core/money/CountUp.h"
#include "core/money/Game.h"
#include "core/record/SerializationManager.h"
#include "kit/Theme.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

class Money : public SceneFixture {
protected:
    // Each test starts with 1,000 coins and 100 hearts, and the sums below build on them. One
    // frame is played after the label and the bankruptcy picture are in place, and the message
    // flag is cleared last so that this frame leaves no trace in it.
    Money() {
        Record().coinsCost = 1000;
        Record().heartAmount = 100;
        game_.bankruptImg = &Add(New<Node>().Hidden());
        game_.allCostCoinsUIText[0] = &coins_;
        Play(frame);
        game_.isBankruptMessage = false;
    }
    // Reads the file again each time, so it tells what was saved apart from what only the record
    // holds.
    static float SavedCoins() { return SerializationManager::Load(SerializationManager::PathOf(""))->coinsCost; }

    Game& game_ = The<Game>();
    Label& coins_ = AddLabel();
    CountUp first_, second_;
};

TEST_F(Money, CoinLabelsAreColouredByTheBalance) {
    Label& quiet = AddLabel();
    game_.allCostCoinsUIText[12] = &quiet;
    // The limits belong to the lower colour: exactly 0 is still a loss and exactly 30,000 still a
    // warning, while half a coin more is a gain. The bankruptcy picture needs a balance below 0,
    // so at 0 the label has the loss colour without it.
    const std::tuple<float, const char*, Color> cases[] = {{-1, "-1", theme::loss}, {0, "0", theme::loss},
        {30'000, "30,000", theme::warn}, {30'000.5f, "30,001", theme::gain}};
    for (const auto& [coins, text, color] : cases) {
        Record().coinsCost = coins;
        game_.UpdateUI();
        EXPECT_EQ(coins_.PlainText(), text);
        EXPECT_EQ(coins_.GetColor(), color) << text;
        EXPECT_EQ(quiet.GetColor(), Rgb(0x718093));
        EXPECT_EQ(game_.bankruptImg->IsShown(), coins < 0);
    }
}

TEST_F(Money, DebtDuringASaleLeavesBankruptcyAsItWas) {
    bool& isSelling = The<MarketingManager>().isSelling;
    isSelling = true;
    // 1,000 less 1,001 leaves -1, but bankruptcy is not declared until an update outside a sale.
    // Once declared, a new sale does not lift it; the one coin that brings the balance back to 0
    // does, even during the sale.
    game_.UseCostCoins(1001);
    EXPECT_FALSE(game_.isBankrupt);
    isSelling = false;
    game_.UpdateUI();
    EXPECT_TRUE(game_.isBankrupt);
    isSelling = true;
    game_.UpdateUI();
    EXPECT_TRUE(game_.isBankrupt);
    game_.RewardCoins(1);
    EXPECT_FALSE(game_.isBankrupt);
}

TEST_F(Money, UnitCostAndShortNumbers) {
    game_.AddFrameCostCoins(1000);
    game_.AddCranksetCostCoins(34.5f);
    game_.featuresCost = 200;
    game_.AddCostCoins2();
    // The sum 1,000 + 34.5 + 200 stays in bikeCost until AddCostCoins2 adds up the emptied parts.
    game_.SpearsCostNull();
    EXPECT_EQ(game_.bikeCost, 1234.5f);
    game_.AddCostCoins2();
    EXPECT_EQ(game_.bikeCost, 0);

    // Short numbers are cut, not rounded: 1,500 is 1K and 2,999,999 is 2M.
    const std::pair<double, const char*> cases[] = {{999, "999"}, {1500, "1K"}, {2'999'999, "2M"}, {1e12, "1Q"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Game::ChangeNumber(amount), text);
}

TEST_F(Money, ACountUpShowsItsWayAndIsBookedOnce) {
    int followUps = 0;
    first_.Start({.seconds = 4, .coins = -400, .then = [&] { ++followUps; }});
    second_.Start({.seconds = 8, .coins = 80});
    // After one second the first has moved a quarter of -400 and the second an eighth of 80: 1,000
    // - 100 + 10 = 910. At the end it is 1,000 - 400 + 80 = 680.
    Play(1);
    EXPECT_EQ(coins_.PlainText(), "910");
    EXPECT_EQ(Record().coinsCost, 1000);
    Play(8);
    EXPECT_EQ(coins_.PlainText(), "680");
    EXPECT_EQ(SavedCoins(), 680);
    EXPECT_EQ(followUps, 1);
}

TEST_F(Money, ASecondPurchaseBooksTheFirstAndPromisedHeartsAreSpent) {
    first_.Start({.seconds = 4, .coins = -400, .hearts = -70});
    second_.Start({.seconds = 4, .hearts = 500});
    // Of 100 hearts, 70 are promised to the running purchase, which leaves 30. The 500 still on
    // their way do not count until they are booked.
    EXPECT_TRUE(game_.HasEnoughHearts(30));
    EXPECT_FALSE(game_.HasEnoughHearts(31));

    // Afford books the first count-up before it compares, so exactly 600 coins and 30 hearts are
    // there. It takes nothing itself.
    EXPECT_TRUE(first_.Afford(600, 30));
    EXPECT_EQ(Record().coinsCost, 600);
    EXPECT_EQ(Record().heartAmount, 30);
}

TEST_F(Money, WhatIsPendingIsSavedWhenTheSceneEnds) {
    const auto chain = [&] { second_.Start({.seconds = 9, .coins = 5, .savesAndRedraws = false}); };
    first_.Start({.seconds = 4, .coins = -400, .then = chain});
    // Booking the first starts the second while the scene is closing, and that one must reach the
    // save too: 1,000 - 400 + 5 = 605.
    scene_.Close();
    EXPECT_EQ(SavedCoins(), 605);
}

TEST_F(Money, AChargeForAFollowUpIsDroppedWithItUnbooked) {
    int followUps = 0;
    first_.Start({.seconds = 9, .coins = -400, .then = [&] { ++followUps; }, .booksAtSceneEnd = false});
    Play(3);
    // Drop takes back the part of the -400 already shown, so the label returns to 1,000.
    first_.Drop();
    EXPECT_FALSE(first_.IsRunning());
    EXPECT_EQ(coins_.PlainText(), "1,000");

    first_.Start({.seconds = 9, .coins = -400, .then = [&] { ++followUps; }, .booksAtSceneEnd = false});
    second_.Start({.seconds = 9, .coins = 5});
    scene_.Close();
    EXPECT_EQ(SavedCoins(), 1005);
    EXPECT_EQ(Record().coinsCost, 1005);
    EXPECT_EQ(followUps, 0);
}

TEST_F(Money, ABookedCountUpIsSavedAtOnceAndOnlyShownLater) {
    int followUps = 0;
    first_.Start({.seconds = 4, .coins = 400, .hearts = -50, .then = [&] { ++followUps; }, .isBooked = true});
    EXPECT_EQ(SavedCoins(), 1400);
    EXPECT_TRUE(game_.HasEnoughHearts(50));
    EXPECT_FALSE(game_.HasEnoughHearts(51));
    // The label stands still until Release; the second after it shows a quarter of the 400.
    Play(2);
    EXPECT_EQ(coins_.PlainText(), "1,000");
    first_.Release();
    Play(1);
    EXPECT_EQ(coins_.PlainText(), "1,100");
    // Dropped or not, it stays booked, and once.
    first_.Drop();
    EXPECT_EQ(coins_.PlainText(), "1,400");
    EXPECT_EQ(Record().coinsCost, 1400);
    EXPECT_EQ(followUps, 1);
}

TEST_F(Money, AWaitingCountUpIsBookedOnlyWhenItsOwnerSaysSo) {
    first_.Start({.seconds = 2, .coins = -400, .booksAtSceneEnd = false, .waitsAtEnd = true});
    second_.Start({.seconds = 9, .coins = 5});
    // The first has run its two seconds and holds at -400, and the second has shown a third of 5:
    // 598.33 less than 1,000 rounds to the 602 below once the rest is taken away from the start.
    Play(3);
    EXPECT_TRUE(first_.IsRunning());
    EXPECT_EQ(coins_.PlainText(), "602");
    EXPECT_EQ(Record().coinsCost, 1000);

    // What an end without warning would lose is booked; what pays for a follow-up waits for it.
    CountUp::BookAll();
    EXPECT_EQ(SavedCoins(), 1005);
    EXPECT_TRUE(first_.IsRunning());
    first_.Finish();
    EXPECT_EQ(SavedCoins(), 605);
}

}  // namespace
}  // namespace wm
