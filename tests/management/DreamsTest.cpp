/*
 * Buys dreams through DreamsManager in a played session and checks the coins, hearts and counters
 * left in the record. A purchase takes two calls: a click puts a dream on the card, and a buy acts
 * on that card. In these tests the coins go at once, while the hearts are read after a wait or a
 * restart.
 */
#include <gtest/gtest.h>

#include "core/record/SaveDataFamilies.h"
#include "management/dreams/DreamsManager.h"
#include "office/hub/UIManager.h"
#include "platform/ui/Button.h"
#include "playtest/Session.h"

namespace wm {
namespace {

class Dreams : public testing::Test {
protected:
    Dreams() {
        game.Do("stage first-sale");
        // With a round balance, the prices show in what is left: dream 2 takes 1'000'000 and dream
        // 1 takes 500'000.
        Record().coinsCost = 2'000'000;
        Record().heartAmount = 0;
    }
    static DreamsManager& manager() { return *DreamsManager::Instance; }
    static void BuySmall(int index) {
        manager().SmallDreamButtonClick(index);
        manager().BuySmallDream();
    }

    playtest::Session game;
};

TEST_F(Dreams, ASecondPurchaseIsPaidRightAfterTheFirst) {
    BuySmall(2);
    EXPECT_EQ(Record().coinsCost, 1'000'000);
    game.Wait(3);
    BuySmall(1);
    EXPECT_EQ(Record().coinsCost, 500'000);
    game.Wait(7);
    EXPECT_EQ(Record().coinsCost, 500'000);
    EXPECT_EQ(Record().heartAmount, 150);
}

TEST_F(Dreams, OnlyTheDreamOnTheCardIsBoughtAndOnlyOnce) {
    manager().SmallDreamButtonClick(1);
    BuySmall(2);
    // Neither a repeated small buy nor a big one may charge again, so 2'000'000 less one price of
    // 1'000'000 remains.
    manager().BuySmallDream();
    manager().BuyBigDream();
    game.Wait(20);
    EXPECT_FALSE(Record().isSmallDream1);
    EXPECT_EQ(Record().smallDreamAmount, 2);
    EXPECT_EQ(Record().bigDreamAmount, 0);
    EXPECT_EQ(Record().coinsCost, 1'000'000);
}

TEST_F(Dreams, QuittingAtOncePaysForAllThatWasBought) {
    BuySmall(1);
    BuySmall(2);
    game.Do("restart\ncontinue");
    EXPECT_EQ(Record().coinsCost, 500'000);
    EXPECT_EQ(Record().heartAmount, 150);
}

TEST_F(Dreams, GivingItAllAwayLeavesNothing) {
    Record().coinsCost = 1.5e9f;
    family::isBigDream.SetOnly(dreams::giveAllDream);
    manager().BigDreamButtonClick(dreams::giveAllDream);
    manager().BuyBigDream();
    // The repeat comes before any time has passed and must not count: bigDreamAmount ends at 1.
    manager().BuyBigDream();
    EXPECT_EQ(Record().coinsCost, 0);
    // What comes in while the hearts count is not the dream's.
    game.Wait(2);
    Record().coinsCost += 1e6f;
    game.Wait(6);
    EXPECT_EQ(Record().coinsCost, 1e6f);
    EXPECT_EQ(Record().heartAmount, 1'000);
    EXPECT_EQ(Record().bigDreamAmount, 1);
    game.Do("expect-service Charity");
}

TEST_F(Dreams, TheFreeDreamUnlocksTheOfficeEveryTime) {
    // The buttons are locked first, or home_Btn could be usable without the dream's help.
    UIManager::Instance->AllButtonsInterectableOff();
    BuySmall(0);
    game.Do("wait 5.1\nexpect-hidden secretary/catcher");
    EXPECT_TRUE(UIManager::Instance->home_Btn->IsUsable());
}

}  // namespace
}  // namespace wm
