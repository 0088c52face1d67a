/*
 * Tests the bank, the heart exchanges, the premises and the insurance. The LoanRules tests call
 * the pure functions for loan range and terms, up to the largest floats. The Finance fixture then
 * plays the same rules through the panels, setting coins and hearts with Hold and reading the
 * record after the waits. Many of these tests repeat an action before the first has finished,
 * since a price must be taken once and tested against what is really left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "office/finance/FinanceRules.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "playtest/Session.h"

namespace wm {
namespace {

TEST(LoanRules, RangeFollowsTheCoinsFromAMillion) {
    // Each row holds coins, least loan and largest loan. Below a million the range is fixed at
    // 100'000 to 1'000'000. From a million on it is a tenth to twice the coins, so 40'000'000
    // gives 4'000'000 to 80'000'000.
    const float rows[][3] = {{-5, 1e5, 1e6}, {999'999, 1e5, 1e6}, {1e6, 1e5, 2e6}, {4e7, 4e6, 8e7}};
    for (const auto& [coins, least, most] : rows) {
        EXPECT_EQ(finance::LoanRangeFor(coins).least, least) << coins;
        EXPECT_EQ(finance::LoanRangeFor(coins).most, most) << coins;
    }
}

TEST(LoanRules, TheLargestBalancesStillGiveFiniteLoansThatLeaveTheCoinsFinite) {
    // With all a float holds there is no room left for a loan at all. Between a third and a half of it, the room
    // left rounds up for some coins, as it does for two of the eight floats from 1.5e38 on.
    std::vector<float> balances = {1.1e38F, 1.7e38F, 2e38F, 3.2e38F, std::numeric_limits<float>::max()};
    // Steps through eight neighbouring floats, because whether a sum rounds up can change from one
    // to the next.
    for (float coins = 1.5e38F; balances.size() < 13; coins = std::nextafter(coins, 2e38F)) balances.push_back(coins);
    for (const float coins : balances) {
        const finance::LoanRange range = finance::LoanRangeFor(coins);
        EXPECT_LE(range.least, range.most) << coins;
        // Twice the coins fits on top of the balance only up to about a third of the largest
        // float. Above that the loan has to shrink to the room left.
        EXPECT_TRUE(std::isfinite(coins + range.most)) << coins;
        for (const float amount : {range.least, range.most}) {
            const finance::LoanTerms terms = finance::TermsOfLoan(amount);
            EXPECT_TRUE(std::isfinite(terms.monthlyFee) && std::isfinite(terms.instalment)) << amount;
            // At the very largest balance the loan may be 0, and dividing by it would give no
            // number to compare.
            if (amount > 0) {
                EXPECT_NEAR(terms.monthlyFee / amount, 0.1F, 1e-6F) << amount;
            }
        }
    }
}

TEST(LoanRules, GiftBandsIncludeTheirUpperEnds) {
    // Floats near 1e8 lie 8 apart, so 100'000'001 would round to 1e8 and fall in the band of 140.
    // The last row uses a value that a float can hold.
    const std::pair<float, int> rows[] = {
        {1e6, 50}, {1'000'001, 100}, {1e7, 100}, {1.1e7, 120}, {5e7, 120}, {1e8, 140}, {100'000'016, 160}};
    for (const auto& [amount, gift] : rows) EXPECT_EQ(finance::TermsOfLoan(amount).heartsGift, gift) << amount;
}

class Finance : public testing::Test {
protected:
    Finance() { game.Do("stage factory"); }

    void Hold(float coins, float hearts) { Record().coinsCost = coins, Record().heartAmount = hearts; }
    void OpenBankAt(float amount) {
        Info().BankPanelOn();
        // The panel is opened first, so that the test's amount is the last one the slider
        // receives.
        Info().sliderInstance->SetValue(amount);
    }
    /// The key of the shortage warning that is up, if any.
    static std::string Warning() {
        if (!Dialogues::Instance->isSecretaryNoMoney) return {};
        // Asking also dismisses the warning, so a later call reports a new warning and not the
        // same one again.
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOff();
        return Dialogues::Instance->nomoneyText->GetPhrase()->Key();
    }
    static InfoPanel& Info() { return *InfoPanel::Instance; }
    static InfoButtonsManager& Panels() { return *InfoButtonsManager::Instance; }

    playtest::Session game;
};

TEST_F(Finance, RedrawsAndASecondSignatureDoNotChangeTheLoanThatWasSigned) {
    Hold(1e6, 0);
    OpenBankAt(1'200'000);
    Info().UpdateInfoUI();
    // Moving the slider and redrawing books nothing. Only a signature does.
    EXPECT_EQ(Record().bankLoanAmount, 0);

    Info().SignUp();
    game.Wait(1);
    Info().UpdateInfoUI();
    // The later signatures try 2'000'000 after one second and 500'000 after 3.5 seconds, once
    // while the first loan is still being paid out and once later.
    OpenBankAt(2e6);
    Info().SignUp();
    game.Wait(2.5);
    Info().sliderInstance->SetValue(5e5);
    Info().SignUp();
    game.Wait(3.5);

    EXPECT_TRUE(Record().isLoan);
    EXPECT_EQ(Record().coinsCost, 2'200'000);
    EXPECT_EQ(Record().heartAmount, 100);
    EXPECT_EQ(Record().bankLoanAmount, 1'200'000);
    // The payment is a tenth of the loan plus a twelfth of it: 120'000 + 100'000. The 100 hearts
    // are the gift for a loan just above a million.
    EXPECT_EQ(Record().monthlyLoanPayment, 220'000);
}

TEST_F(Finance, ALoanSignedWithCoinsNearTheEndOfAFloatKeepsEveryFigureFinite) {
    Hold(2e38F, 0);
    // Asks for far more than can be lent. With 2e38 coins there is room for about 1.4e38 more
    // before a float overflows.
    OpenBankAt(std::numeric_limits<float>::max());
    Info().SignUp();
    game.Wait(3.5);
    ASSERT_TRUE(Record().isLoan);
    for (const float figure : {Record().coinsCost, Record().bankLoanAmount, Record().monthlyLoanPayment}) {
        EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    EXPECT_GT(Record().bankLoanAmount, 1e38F);
}

TEST_F(Finance, EarlyRepaymentNeedsMoreThanItsPriceAndAtLeastTheGift) {
    Hold(1e6, 0);
    OpenBankAt(1e6);
    Info().SignUp();
    game.Wait(3.5);

    // Both pairs miss by the smallest step: exactly 1'200'000 coins is not more than the price,
    // and 49 hearts is one below the gift of 50.
    for (const auto& [coins, hearts] : {std::pair{1'200'000.f, 50.f}, {2e6f, 49.f}}) {
        Hold(coins, hearts);
        Info().PayOutLoanBeforTime();
        EXPECT_FALSE(Info().isPayOutLoan());
    }
    Hold(1'200'001, 50);
    Info().PayOutLoanBeforTime();
    // The second call must not charge again, or the single coin left over would not remain.
    Info().PayOutLoanBeforTime();
    game.Wait(3.5);
    EXPECT_FALSE(Record().isLoan);
    EXPECT_EQ(Record().coinsCost, 1);
    EXPECT_EQ(Record().heartAmount, 0);
}

TEST_F(Finance, BankIsShutToADebtorOnlyWhileTheBatchIsBeingSized) {
    Record().isLoan = UIManager::Instance->isSliderCopiesOn = true;
    Info().UpdateInfoUI();
    EXPECT_FALSE(Info().infoButtons[0]->IsUsable());

    // Only the loan is lifted and the sizing stays on, which shows that sizing alone does not shut
    // the bank.
    Record().isLoan = false;
    Info().UpdateInfoUI();
    EXPECT_TRUE(Info().infoButtons[0]->IsUsable());
}

TEST_F(Finance, TheSameHeartsCannotPayForTwoExchanges) {
    Hold(0, 550);
    Info().Hearts500To10M();
    // The first exchange claims 500 of the 550 hearts at once, so 50 are left and the exchange for
    // 100 is refused even before the coins arrive.
    Info().Hearts100To1M();
    EXPECT_EQ(Warning(), "Secretary_NoHearts");
    game.Wait(1);
    Info().Hearts100To1M();
    EXPECT_EQ(Warning(), "Secretary_NoHearts");
    game.Wait(3);
    EXPECT_EQ(Record().coinsCost, 1e7);
    EXPECT_EQ(Record().heartAmount, 50);
}

TEST_F(Finance, PremisesNameTheirShortageCoinsFirst) {
    // Both are short here, since the store costs 5e7 coins, and the missing coins are named. The
    // factory below has coins enough but lacks one of its 1'000 hearts.
    Hold(4.9e7, 0);
    Panels().BuySmallStore();
    EXPECT_EQ(Warning(), "Secretary_NoMoney");
    Hold(1e8, 999);
    UIManager::Instance->MessageMegaFactoryYes();
    EXPECT_EQ(Warning(), "Secretary_NoHearts");
    EXPECT_FALSE(Record().isSmallStorePurchased || Record().isMegaFactory);
}

TEST_F(Finance, ASecondStoreIsTestedAgainstWhatTheFirstLeaves) {
    Hold(1.2e8, 2'000);
    Panels().BuySmallStore();
    Panels().BuyBigStore();
    EXPECT_EQ(Warning(), "Secretary_NoMoney");
    // 1.2e8 less 5e7 for the small store leaves 7e7. Against the opening balance the big store
    // might have seemed affordable.
    EXPECT_EQ(Record().coinsCost, 7e7);
}

TEST_F(Finance, ABuildingIsChargedEvenIfTheGameIsLeftAtOnce) {
    Hold(1e8, 1'000);
    UIManager::Instance->MessageMegaFactoryYes();
    game.Do("wait 1\nrestart\ncontinue");
    EXPECT_TRUE(Record().isMegaFactory);
    EXPECT_EQ(Record().coinsCost, 0);
    EXPECT_EQ(Record().heartAmount, 0);
}

TEST_F(Finance, InsuranceNeverPaysADebtorAndLifetimeCoverEndsThePremium) {
    Hold(-4'000, 0);
    Panels().InsuranceBadNewsMonthlyBuy();
    EXPECT_EQ(Record().coinsCost, -4'000);
    // A premium worked out from negative coins could turn into a payment to the player, so it has
    // to be 0.
    EXPECT_EQ(Record().insuranceBadNewsPayment, 0);

    News::Instance->isNegative = true;
    Game::Instance->RewardCoins(8'000);
    EXPECT_EQ(Record().insuranceBadNewsPayment, 1'000);
    EXPECT_FALSE(News::Instance->isNegative);

    // Lifetime cover takes the place of the monthly one: the next redraw clears both its flag and
    // its premium.
    Record().isBadNewsRealMoneyInsurancePurchased = true;
    Game::Instance->UpdateUI();
    EXPECT_FALSE(Record().isBadNewsInsurancePurchased);
    EXPECT_EQ(Record().insuranceBadNewsPayment, 0);
}

}  // namespace
}  // namespace wm
