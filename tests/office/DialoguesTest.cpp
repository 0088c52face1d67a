/*
 * Opens the secretary's messages in a played session and answers them mostly with taps on an empty
 * part of the screen. Each message keeps a waiting flag, and AllMessagesOff tells whether one is
 * still up, so the tests can follow both the flags and the boxes. They cover page counts and text
 * fit, several messages at once, boxes reopened while closing, questions that a tap answers
 * differently, and the choice of secretary.
 */
#include "office/secretary/Dialogues.h"

#include <gtest/gtest.h>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/AllMessagesOff.h"
#include "office/secretary/Secretaries.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBlock.h"
#include "playtest/Session.h"

namespace wm {
namespace {

using D = Dialogues;

class DialoguesTest : public testing::Test {
protected:
    static D& Her() { return *D::Instance; }
    static std::string Saying() { return Her().mainText->GetPhrase()->Key(); }

    void ExpectItFitsInEveryLanguage() {
        Scene::Current().Layout();
        // Messages appear in one of two boxes, the map's or the ordinary one, so the label to
        // measure depends on which is up.
        Label& label = Her().mapBgPanel->IsShown() ? *Her().mapMainText : *Her().mainText;
        EXPECT_TRUE(label.GetPhrase()->Exists()) << label.GetPhrase()->Key();
        for (const std::string_view language : PhraseBook::languages) {
            // The session is left in the last language of the list, which is why callers compare
            // keys or flags afterwards and not text.
            game.SetLanguage(std::string(language));
            EXPECT_FALSE(label.Block().IsCut()) << label.PlainText();
        }
    }

    /// A finger on an empty part of the screen, once things have settled.
    void Tap() {
        // Without the pause a tap could land while a box is still moving.
        game.Wait(1);
        game.Tap({0, 400});
    }

    playtest::Session game;
};

TEST_F(DialoguesTest, EveryMessageFitsItsBoxAndEndsAfterItsLastPage) {
    // Pairs each opening method with the number of taps it takes to end. A message that gains or
    // loses a page must have its number changed here.
    const struct {
        void (D::*open)();
        int pages;
    } messages[] = {{&D::SecretaryStartOn, 3}, {&D::AllPartsTutOn, 1}, {&D::PartsNotReadyOn, 1},
        {&D::FrameTypeTutOn, 3}, {&D::FrameAlloyTutOn, 2}, {&D::MessageBeforShopOn1, 1}, {&D::MessageBeforShopOn2, 1},
        {&D::FirstTooManyBikesOn, 1}, {&D::EmployeeInfoOn, 1}, {&D::AfterNotHired, 1}, {&D::PrototypeOn, 1},
        {&D::MessageBankTutOn, 4}, {&D::MessageBankTutOn2, 3}, {&D::ClickDreamTutOn, 1}, {&D::IPOMarketMessageOn, 1},
        {&D::MessageSellingTipsOn, 1}, {&D::MessageMarketNewsTipsOn, 1}, {&D::MessageBeforNoMoneyMarketingOn, 1},
        {&D::MessageNoEmployeeRatingOn, 1}, {&D::SelectCountryOn, 1}, {&D::WellDoneBossMapOn, 1},
        {&D::SetupObjectOnTheMapOn, 1}, {&D::SharingNotPurchasedYetOn, 1}, {&D::SkynetNotPurchasedYetOn, 1},
        {&D::SpaceCompanyNotPurchasedYetOn, 1}, {&D::MessageNostarBaseYetOn, 1}, {&D::RocketNoCardsMessageOn, 1},
        {&D::NotEnaughtLandOn, 1}, {&D::AfterHired, 2}};
    game.Do("stage first-sale");
    for (const auto& message : messages) {
        // The loop variable is a reference into the array, so the difference of the pointers is
        // the row number, which names the failing message.
        SCOPED_TRACE(&message - messages);
        (Her().*message.open)();
        for (int page = 0; page < message.pages; ++page) {
            // Stops the test at once if a message ends before its last page, since the taps that
            // follow would then answer nothing.
            ASSERT_TRUE(AllMessagesOff::AnyWaiting());
            ExpectItFitsInEveryLanguage();
            Tap();
        }
        EXPECT_FALSE(AllMessagesOff::AnyWaiting());
        // The flags clear with the last tap, but the boxes get 0.7 seconds to disappear.
        game.Wait(0.7);
        EXPECT_FALSE(Her().bgPanel->IsShown() || Her().mapBgPanel->IsShown() || Her().tapCatcher->IsShown());
    }
}

TEST_F(DialoguesTest, WaitingMessagesAreAnsweredInAFixedOrderEvenWithTheBoxClosed) {
    game.Do("stage first-sale");
    // Opened in the order tips, shortage, parts, and answered in the order parts, shortage, tips.
    // One tap must answer one message only, so the flags of the others are checked in between.
    Her().MessageSellingTipsOn();
    Her().MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    Her().PartsNotReadyOn();
    Tap();
    EXPECT_FALSE(Her().isSecretaryPartsNotReadyTut);
    EXPECT_TRUE(Her().isSecretaryNoMoney);
    Tap();
    EXPECT_FALSE(Her().isSecretaryNoMoney);
    EXPECT_TRUE(Her().isSecretarySellingTips);
    Tap();
    EXPECT_FALSE(AllMessagesOff::AnyWaiting());
}

TEST_F(DialoguesTest, TwoLongMessagesAtOnceBothEnd) {
    game.Do("stage first-sale");
    Her().MessageBankTutOn();
    Her().MessageBankTutOn2();
    // The two messages have 4 and 3 pages, 7 in all, yet five taps must end both. Some taps
    // therefore have to turn a page in each.
    for (int tap = 0; tap < 5; ++tap) Tap();
    EXPECT_FALSE(AllMessagesOff::AnyWaiting());
    EXPECT_TRUE(Record().isBankTut);
}

TEST_F(DialoguesTest, ABoxOpenedWhileItClosesStays) {
    game.Do("stage first-sale");
    Her().MessageSellingTipsOn();
    Her().MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");
    game.Wait(1);
    Her().MessageSellingTipsOff();
    Her().MessageMinimumNoMoneyHeartsOff();
    // The new messages arrive 0.1 seconds into the closing of the old ones. After 2 seconds that
    // closing must neither have hidden the nodes nor left them at a reduced scale.
    game.Wait(0.1);
    Her().AfterNotHired();
    Her().MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    game.Wait(2);
    for (const Ref<Node>& node : {Her().asistent, Her().asistentMessageBox, Her().messageBoxNoManey}) {
        EXPECT_TRUE(node->IsShown());
        EXPECT_EQ(node->Scale().x, 1);
    }
}

TEST_F(DialoguesTest, ATapAcceptsThePriceDeclinesACompanyAndLeavesTheStockQuestions) {
    game.Do("stage first-sale\nset coinsCost 500000000\nset heartAmount 5000");
    Her().AreYouSureToBuySharingOn();
    // A tap counts as a refusal here: the question goes away and the company's name is not
    // recorded as bought.
    Tap();
    EXPECT_FALSE(Her().isAreYouSureSharing || Record().isSharingCompanyName);

    Her().AreYouSureToSellOut();
    Tap();
    // The stock question is still up after the tap, so it takes its own button to answer it.
    game.Do("wait 1\npress question/no");

    Her().PriceToHighOn();
    Tap();
    // A tap counts as consent to the price, which leads on to the share panel.
    EXPECT_TRUE(Record().isShopMess);
    EXPECT_TRUE(OpenCloseNewBikePanel::Instance->share_Panel->IsVisible());
}

TEST_F(DialoguesTest, AHighPriceForAnOldModelSkipsTheShareStep) {
    game.Do("stage first-sale");
    // Marks the model as one sold before. That alone changes the path: the same question leads to
    // the number of copies and not to the share panel.
    OpenCloseNewBikePanel::Instance->isSellingAgain = true;
    Her().PriceToHighOn();
    game.Do("press question/yes\nwait 2");
    EXPECT_FALSE(OpenCloseNewBikePanel::Instance->share_Panel->IsVisible());
    EXPECT_EQ(Saying(), "Secretary_CopiesAmount");
}

TEST_F(DialoguesTest, TheChosenSecretaryIsPaidOnceAndStaysAfterARestart) {
    game.Do("stage fresh\nrun read-intro\nwait-for secretary-choice/sign");
    // The choice has to be in the record before the intro closes, because closing it pays the
    // chosen secretary.
    family::isSecretary.SetOnly(5);
    Her().CloseAllIntro();
    // A second close must not charge again. The balance below allows for one payment only.
    Her().CloseAllIntro();
    game.Do("run dismiss-3\nkill\ncontinue");
    EXPECT_EQ(Record().coinsCost, 1'475'000);
    EXPECT_EQ(ChosenSecretary()->name, "Granny");
    EXPECT_EQ(Her().speakerText->PlainText(), "Granny");
}

}  // namespace
}  // namespace wm
