/*
 * Drives the office screen through UIManager and checks which panels, buttons and buildings it
 * shows for a given record. The usual pattern is to set fields of the record, call the method that
 * redraws the office, and read the nodes. Other tests follow longer paths by script, such as
 * bankruptcy, a closed sale or a contract without staff, and wait for their animations. Panels
 * opened and closed in quick succession must still leave the office complete.
 */
#include "office/hub/UIManager.h"

#include <gtest/gtest.h>

#include "core/effects/BgAnimation.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Emitter.h"
#include "platform/services/Achievements.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "playtest/Session.h"
#include "rewards/services/GameServices.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

class UIManagerTest : public testing::Test {
protected:
    void SetUp() override { game.Do("stage first-sale"); }
    static UIManager& Office() { return *UIManager::Instance; }
    // Both parts are needed, because the canvas with the buttons and the picture behind it are
    // separate nodes.
    static bool IsOfficeOnShow() { return Office().staticUiCanvas->IsShown() && Office().bg_Img->IsShown(); }

    playtest::Session game;
};

TEST_F(UIManagerTest, ANewBikeNeedsThirtyThousandCoins) {
    // Floats of this size lie about 0.002 apart, so this value stays below 30'000 and does not
    // round up to it.
    Record().coinsCost = 29'999.99f;
    Office().MouseClick("BikeName");
    EXPECT_FALSE(Office().bikeName_Panel->IsShown());
    EXPECT_TRUE(Dialogues::Instance->isSecretaryNoMoney);

    Record().coinsCost = 30'000;
    // The names are matched by case. The wrong spelling opens nothing even with enough coins, and
    // the next call with the right one does.
    Office().MouseClick("bikename");
    EXPECT_FALSE(Office().bikeName_Panel->IsShown());
    Office().MouseClick("BikeName");
    EXPECT_TRUE(Office().bikeName_Panel->IsShown());
}

TEST_F(UIManagerTest, BankruptcyLeadsBackToTheOfficeAndLeavesOnlyFinanceOpen) {
    game.Do("run open-home\npress home-menu/new-bike\nwait 1");
    Record().coinsCost = -1;
    // Bankruptcy is noticed in the redraw, so setting the coins is not enough by itself.
    Game::Instance->UpdateUI();
    game.Do("press investors/finance\npress finance/close\npress naming/back\nwait 2");
    EXPECT_TRUE(IsOfficeOnShow());
    EXPECT_FALSE(Office().messageBoxBankruptInvestors->IsShown());
    EXPECT_EQ(Record().bancruptTimes, 1);

    // With the player bankrupt, the rating, home and wheel panels must all stay shut, while the
    // finance button still works.
    Office().MouseClick("RatingOn");
    game.Do("tap office/home\ntap office/spin\nwait 1");
    EXPECT_FALSE(
        Office().home_Panel->IsShown() || Office().spinWheelPanel->IsShown() || Office().rating_Panel->IsShown());
    EXPECT_TRUE(Office().info_Btn->IsUsable());
}

TEST_F(UIManagerTest, ClosingTheHomeMenuAtOnceKeepsTheOffice) {
    // The menu is closed 0.1 seconds after it was opened, in the middle of its animation. Three
    // seconds later the office must be visible at full scale.
    game.Do("tap office/home\nwait 0.1\ntap home-menu/back\nwait 3");
    EXPECT_TRUE(IsOfficeOnShow());
    EXPECT_EQ(Office().bg_Img->Scale().x, 1);
}

TEST_F(UIManagerTest, TheLargestBuildingOwnedIsShown) {
    Record().isMiniFactory = true;
    Office().SparksAnimOn();
    EXPECT_TRUE(Office().bgMiniFactory_Img->IsShown() && Office().companyName->IsShown());
    EXPECT_FALSE(Office().bg_Img->IsShown());

    // The smaller factory stays owned, so both flags are set and the larger building has to win.
    Record().isGigaFactory = true;
    Office().SparksAnimOn();
    EXPECT_TRUE(Office().bgGigaFactory_Img->IsShown());
    EXPECT_FALSE(Office().bgMiniFactory_Img->IsShown() || Office().companyName->IsShown());
}

TEST_F(UIManagerTest, TheContractDotFollowsResearchAndTheRunningContract) {
    Record().isLevel2 = Record().isBankTut = true;
    Graphic& dot = *Office().reddotContract;
    Office().HomeButtonsOn();
    EXPECT_FALSE(dot.IsShown());
    Record().isFrame1 = true;
    // The dot is worked out when the buttons are shown, so each change to the record needs another
    // call before it can be seen.
    Office().HomeButtonsOn();
    EXPECT_TRUE(dot.IsShown());
    EXPECT_EQ(ToHex(dot.GetColor()), "E84118");
    Record().isContractOn = true;
    Office().HomeButtonsOn();
    EXPECT_EQ(ToHex(dot.GetColor()), "00BEFF");
}

TEST_F(UIManagerTest, AClosedSaleUnlocksOnlyTheAchievementOfItsBand) {
    const auto unlocked = [](const ServiceEntry& entry) { return Achievements().IsUnlocked(entry.PlatformId()); };
    const auto closeWith = [](float coins) {
        Record().coinsCost = coins;
        Office().MessageBeforSellingCloseOn();
    };
    // One coin below ten million unlocks nothing. The sale at fifty million must unlock its own
    // band without also granting the lower one, which is why both are checked after it.
    closeWith(9'999'999);
    closeWith(50'000'000);
    EXPECT_FALSE(unlocked(achievement::ebike10M));
    EXPECT_TRUE(unlocked(achievement::ebike50M));
    closeWith(3e9f);
    EXPECT_TRUE(unlocked(achievement::ebike1B));
    // 3e9 does not fit a signed 32-bit score, so the largest such number is sent in its place.
    EXPECT_EQ(Achievements().BestScore(leaderboard::FinancialLeader.PlatformId()), 2'147'483'647);
    EXPECT_EQ(Record().currentLap, 4);
}

TEST_F(UIManagerTest, AFirstSaleAfterTheFreeDreamUnlocksTheOfficeItself) {
    Record().isLevel1 = false;
    Office().MessageBeforSellingCloseOn();
    // Two messages go away first and the office must still be locked. Only the third dismissal
    // sets the level, frees the button and removes the mask.
    game.Do("run dismiss-2");
    EXPECT_FALSE(Record().isLevel1 || Office().home_Btn->IsUsable());
    game.Do("run dismiss");
    EXPECT_TRUE(Record().isLevel1 && Office().home_Btn->IsUsable());
    EXPECT_FALSE(Office().shadowMask_img->IsShown());
}

TEST_F(UIManagerTest, AContractBatchWithoutStaffStillClosesTheContract) {
    SaveData& record = Record();
    record.isLevel2 = record.isContractOn = record.isCurbInProgress = true;
    // With a single employee there is no one to build the batch, so production must not start, yet
    // the contract still has to end.
    record.employeeQuantity = 1;
    record.bikeCost = 1'000;
    record.sellingPrice = 2'000;
    Office().CopiesOn();
    Office().CloseSliderCopies();
    EXPECT_FALSE(Office().isProducing);
    game.Wait(20);
    EXPECT_FALSE(Record().isContractOn || MarketingManager::Instance->isSelling);
}

TEST_F(UIManagerTest, TheWelderRestsBetweenBurstsHoweverOftenTheOfficeComesBack) {
    // Each return to the office starts the sparks again. If the earlier rounds kept running beside
    // the new one, bursts would overlap and the rests would shrink.
    for (int visit = 0; visit < 4; ++visit) Office().SparksAnimOn();
    const Emitter& sparks = *BgAnimation::Instance->vfxZvarka;
    double restStart = -1, shortestRest = 1e9;
    bool wasPlaying = sparks.IsPlaying();
    while (game.SecondsPlayed() < 120) {
        game.Wait(playtest::Session::frame);
        if (sparks.IsPlaying() == wasPlaying) continue;
        wasPlaying = !wasPlaying;
        if (!wasPlaying) restStart = game.SecondsPlayed();
        // A rest counts only if its beginning was seen, so the first burst, with no stop before
        // it, is left out.
        if (wasPlaying && restStart >= 0) shortestRest = std::min(shortestRest, game.SecondsPlayed() - restStart);
    }
    // Start and end are each noticed up to a frame late, so a rest of 2 seconds may measure two
    // frames less. The check after it fails if no rest was measured at all.
    EXPECT_GE(shortestRest, 2 - 2 * playtest::Session::frame);
    EXPECT_LT(shortestRest, 1e9);
}

}  // namespace
}  // namespace wm
