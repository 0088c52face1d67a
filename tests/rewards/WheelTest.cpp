/*
 * Spins the prize wheel in a running game and compares the saved record with what the prizes
 * should have changed. Rigging comes first, since it decides where the next spin ends; then a spin
 * starts, free or paid, and scripted taps claim or abandon the prize. Game and tests share the
 * record behind Record(), so expected sums count from the fixture's 2,000,000 coins and from 5,000
 * hearts.
 */
#include <cmath>

#include "RewardsFixture.h"
#include "core/timers/TimerCooldown.h"
#include "office/finance/InfoPanel.h"
#include "platform/services/Files.h"
#include "platform/ui/PrizeWheel.h"
#include "rewards/videos/RewardedAds.h"
#include "rewards/wheel/SpinActivator.h"
#include "sales/contracts/ContractManager.h"

namespace wm {
namespace {

class Wheel : public RewardsFixture {
protected:
    Wheel() { game.Do("run open-wheel"); }

    static SpinActivator& spinner() { return *SpinActivator::Instance; }

    /// Makes every spin from now on end on that piece.
    static void Rig(int index) {
        // Pieces are matched by their own index, not by their place in the list, so callers pass a
        // prize's index even when they start from a place.
        for (PrizeWheel::Piece& piece : spinner().wheelWidget->Pieces()) piece.chance = piece.index == index ? 1 : 0;
    }

    // Calling the spinner directly skips both the price and the video. The claim is tapped a
    // second time so that a prize granted twice would show in the sums.
    void WinForFree(int index) {
        Rig(index);
        spinner().SpinAdsStart();
        game.Do("press prize/claim\ntap prize/claim\nwait 1.5");
    }
};

TEST_F(Wheel, EachPieceGrantsItsPrizeOnce) {
    Record().isWheelPurchased7 = true;
    for (int piece = 0; piece < wheel::pieceCount; ++piece) WinForFree(piece);
    // The checks read the record after the game was killed and continued, so a prize held only in
    // memory would be missing from them.
    game.Do("kill\ncontinue");
    EXPECT_EQ(Record().coinsCost, 5'000'000);
    EXPECT_EQ(Record().heartAmount, 5'305);
    EXPECT_TRUE(Record().isMegaFactory && Record().isLevel5 && Record().isLevel5Vfx);
    EXPECT_FALSE(Record().isGigaFactory);
    EXPECT_EQ(Record().rent, 400'000);
    EXPECT_TRUE(Record().isWheelPurchased1 && Record().isForkPurchased1 && Record().isWheelPurchased7);
    // One accessory was owned before the first spin, so three means that the wheel added two.
    EXPECT_EQ(AccessoriesOwned(), 3);
    EXPECT_TRUE(Record().isSmallDream1 && Record().isFramePurchased1);
    EXPECT_EQ(Record().spinnerWeelTimes, 0);
}

TEST_F(Wheel, StopsWithTheWinnerUnderThePointer) {
    const std::vector<PrizeWheel::Piece> pieces = spinner().wheelWidget->Pieces();
    for (std::size_t place : {3, 9, 0}) {
        Rig(pieces[place].index);
        spinner().SpinAdsStart();
        game.Do("wait-for prize/claim");
        // Ten pieces of 36 degrees each: a rotation of 108 gives 3 + 10 = 13, so place 3. Adding
        // 10 keeps a negative rotation out of the remainder: -36 gives 9, not -1.
        EXPECT_EQ(std::lround(spinner().wheelWidget->Rotation() / 36 + 10) % 10, place);
    }
}

TEST_F(Wheel, EveryPrizeIsShownWithItsPictureAndName) {
    game.SetLanguage("German");
    for (int piece = 0; piece < wheel::pieceCount; ++piece) {
        Rig(piece);
        spinner().SpinAdsStart();
        game.Do("wait-for prize/claim");
        ExpectCleanAudit();
    }
}

TEST_F(Wheel, WithNoDreamLeftOnlyTheCountGoesUp) {
    // With all the flags set there is none left to grant. Hearts staying at 5,000 shows that no
    // substitute is paid.
    family::isSmallDream.Fill(true);
    WinForFree(wheel::nextDream);
    EXPECT_EQ(Record().smallDreamAmount, 2);
    EXPECT_EQ(Record().heartAmount, 5'000);
}

TEST_F(Wheel, ClosingDuringASpinGrantsThePrizeAndLeavesItReady) {
    Rig(wheel::manyHearts);
    game.Do("press wheel/pay");
    spinner().SpinPayStart();  // A second press, on the shrinking button.
    game.Do("wait 1\npress wheel/close\nwait 8\nexpect-hidden prize/claim");
    // The first spin costs 500,000 once, despite two presses, and the prize of 200 hearts arrives
    // although its claim was never shown.
    EXPECT_EQ(Record().coinsCost, 1'500'000);
    EXPECT_EQ(Record().heartAmount, 5'200);

    // The next spin costs 750,000. Quitting while the prize waits to be claimed must still bring
    // its 200 hearts.
    game.Do("run open-wheel\npress wheel/pay\nwait-for prize/claim");
    QuitAndContinue();
    EXPECT_EQ(Record().coinsCost, 750'000);
    EXPECT_EQ(Record().heartAmount, 5'400);
}

TEST_F(Wheel, APaidSpinsPrizeReachesTheDiskBeforeItsPrice) {
    Rig(wheel::manyHearts);
    // Within the tap's own frame: the price is saved at once, so the prize must be too.
    spinner().SpinPayStart();
    const std::optional<std::string> preferences = ReadFile(DataFolder() + "/preferences.json");
    ASSERT_TRUE(preferences);
    EXPECT_NE(preferences->find("WheelPrizeToClaim"), std::string::npos);
}

TEST_F(Wheel, WarnsOnlyBelowAMillionCoins) {
    Record().coinsCost = 1'000'000;
    // The empty prize leaves the coins alone, so the balance stays exactly on the limit being
    // tested.
    WinForFree(wheel::nothing);
    game.Do("expect-hidden shortage/warning");
    Record().coinsCost = 999'999;
    WinForFree(wheel::nothing);
    game.Do("expect-shown shortage/warning");
}

TEST_F(Wheel, AVideoWatchedForNoOneShortensTheSelectedPartnersRest) {
    ContractManager& contracts = *ContractManager::Instance;
    // The flag and the timer carry the same number: the video has no request of its own, so its
    // reward goes to the partner selected here.
    contracts.isCompany3 = true;
    contracts._sellTimers[3]->RestartTimer(10);
    RewardedAds::Instance->PlayRewardedVideoAdWithDelay();
    game.Wait(7);
    EXPECT_FLOAT_EQ(contracts._sellTimers[3]->duration, 3.5f);
}

TEST_F(Wheel, AWaitingRequestForCoinsTakesTheVideoFirst) {
    InfoPanel::Instance->isFree1M = true;
    game.Do("press wheel/free\nwait 11");
    // The single video pays the waiting million, 2,000,000 + 1,000,000, while the wheel stands
    // still and its own request stays open.
    EXPECT_EQ(Record().coinsCost, 3'000'000);
    EXPECT_FALSE(spinner().wheelWidget->IsSpinning());
    EXPECT_TRUE(spinner().isWhatchAds);
}

}  // namespace
}  // namespace wm
