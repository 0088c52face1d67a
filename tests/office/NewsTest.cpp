/*
 * Checks how stories are chosen, when their effects arrive and whether their text fits. The record
 * holds a cursor for each kind of story, and telling one moves that cursor on, back to the start
 * after the last. Effects on the market or the coins follow seconds later, so the tests look
 * before and after a wait. The NewsFeed fixture plays from the factory stage, while the
 * MarketRules test needs only a batch size.
 */
#include "office/news/News.h"

#include <gtest/gtest.h>

#include "core/record/SaveData.h"
#include "core/timers/CountDownTimer2.h"
#include "office/news/MarketRules.h"
#include "office/news/Stories.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Label.h"
#include "playtest/Session.h"

namespace wm {
namespace {

TEST(MarketRules, EachBandStartsAtItsLowerEnd) {
    // Each row gives a batch size and the bad and good factor for it. The limits belong to the
    // upper band: 1'999 copies still give 0.5 and 1.4, while 2'000 give 0.45 and 1.35.
    const float rows[][3] = {{1'999, 0.5f, 1.4f}, {2'000, 0.45f, 1.35f}, {5'000, 0.4f, 1.3f}, {10'000, 0.35f, 1.25f},
        {99'999, 0.35f, 1.25f}, {100'000, 0.3f, 1.2f}};
    for (const auto& [batch, bad, good] : rows) {
        EXPECT_EQ(news::SwingFor(batch).bad, bad) << batch;
        EXPECT_EQ(news::SwingFor(batch).good, good) << batch;
    }
}

class NewsFeed : public testing::Test {
protected:
    NewsFeed() { game.Do("stage factory"); }

    static News& Feed() { return *News::Instance; }
    static std::string CardKey() { return Feed().newsText->GetPhrase()->Key(); }
    static void TellNeutralStory() {
        // The count is static and outlives a single story, so it is reset before each telling to
        // give every call the same start.
        News::loadCount = 0;
        Feed().MarketNeutralBlockNewsOn();
    }
    void ExpectFitsInEveryLanguage() {
        game.Wait(1.5);
        for (const std::string_view language : PhraseBook::languages) {
            game.SetLanguage(std::string(language));
            const std::string audit = game.Do("audit");
            // An empty list of faults in the audit's text means that nothing was cut or misplaced.
            // The full audit is printed with the language when the test fails.
            EXPECT_NE(audit.find(R"("faults":[])"), std::string::npos) << language << audit;
        }
    }

    playtest::Session game;
};

TEST_F(NewsFeed, MarketStoriesGoRoundAndMoveTheMarketLater) {
    // 3 is the last of these stories, so telling it must send the cursor back to 0.
    Record().marketGoodNewsIndex = 3;
    Feed().MarketPositiveBlockNewsOn();
    EXPECT_EQ(CardKey(), "News_Economy_InvestoresBuy_3");
    EXPECT_EQ(Record().marketGoodNewsIndex, 0);
    // The card is up at once, but the market turns only about five seconds later.
    EXPECT_FALSE(Feed().isPositive);
    game.Wait(5.1);
    EXPECT_TRUE(Feed().isPositive);

    Feed().MarketBedNetralNewsMix(0);
    game.Wait(5.1);
    EXPECT_EQ(CardKey(), "News_Economy_InvestoresSell_3");
    // The new mood has to replace the old one, as the two must not hold together.
    EXPECT_TRUE(Feed().isNegative && !Feed().isPositive);
}

TEST_F(NewsFeed, CursorsRestBeforeTheirLevelAndWhenOutOfRange) {
    Record().isLevel2 = Record().isBankTut = false;
    Feed().MarketContractBlockNewsOn();
    TellNeutralStory();
    EXPECT_FALSE(Feed().newsBlock->IsVisible());
    // Both cursors must still be 0, so a story held back by the level is not lost and can be told
    // later.
    EXPECT_EQ(Record().marketContractNewsIndex + Record().casualNewsIndex, 0);

    Record().crisisNewsIndex = 9;
    Feed().MarketCrisesNews();
    // An index beyond the list is left as it is, neither used nor reset.
    EXPECT_EQ(Record().crisisNewsIndex, 9);
}

TEST_F(NewsFeed, ResearchIsToldOnceAndTheGiftComesRoundAgain) {
    Record().coinsCost = 0;
    for (int story = 0; story < 11; ++story) TellNeutralStory();
    // Eleven stories from a cursor at 0 end at 3, so the round has started again. Only one gift of
    // 3'000'000 has come from them.
    EXPECT_EQ(Record().casualNewsIndex, 3);
    game.Wait(10.1);
    EXPECT_EQ(Record().coinsCost, 3e6);

    TellNeutralStory();
    TellNeutralStory();
    // 9.5 seconds is just short of the gift's delay and 0.6 more is just past it, which places the
    // payment at about ten seconds.
    game.Wait(9.5);
    EXPECT_EQ(Record().coinsCost, 3e6);
    game.Wait(0.6);
    EXPECT_EQ(Record().coinsCost, 6e6);
}

TEST_F(NewsFeed, OnlyALargeBatchMeetsBadNews) {
    auto badDraws = [](float batch) {
        Record().copiesToDevelop = batch;
        int bad = 0;
        for (int draw = 0; draw < 100; ++draw) {
            Dialogues::Instance->MarketNewsOn();
            // Stories with an even index are the bad ones, and they count only when the draw
            // produced a story at all.
            bad += Dialogues::Instance->isGoodBadNews && Dialogues::Instance->indexNews % 2 == 0;
        }
        return bad;
    };
    EXPECT_EQ(badDraws(4'500), 0);
    // One bad draw in a hundred is enough here. The limit itself still belongs to the small
    // batches, so 4'500 must give none.
    EXPECT_GT(badDraws(4'501), 0);
}

TEST_F(NewsFeed, InsuredBadNewsHoldsProductionUntilThePaperIsClosed) {
    Record().isBadNewsInsurancePurchased = true;
    CountDownTimer2::isProductionTimerCompleted = false;
    Dialogues::Instance->MarketBadNewsOn();
    EXPECT_EQ(Dialogues::Instance->indexBadGoodNews, 0.95f);

    game.Do("run dismiss\nwait-for newspaper/close");
    // The flag is raised while the paper is open and lowered again by closing it, although nothing
    // has been produced yet.
    EXPECT_TRUE(*CountDownTimer2::isProductionTimerCompleted);
    game.Do("tap newspaper/close");
    EXPECT_FALSE(*CountDownTimer2::isProductionTimerCompleted);
}

TEST_F(NewsFeed, EveryStoryFitsItsPage) {
    // As many tellings as there are stories take the cursor once round the list, so each one gets
    // its turn on the page.
    for (std::size_t story = 0; story < news::neutral.size(); ++story) TellNeutralStory(), ExpectFitsInEveryLanguage();
    for (std::size_t story = 0; story < news::investorsBuy.size(); ++story) {
        Feed().MarketPositiveBlockNewsOn(), ExpectFitsInEveryLanguage();
        Feed().MarketNegativeBlockNewsOn(), ExpectFitsInEveryLanguage();
        Feed().MarketContractBlockNewsOn(), ExpectFitsInEveryLanguage();
    }
    for (int research = 2; research <= 10; ++research) Feed().ResearchNews(research), ExpectFitsInEveryLanguage();
    Feed().ContractReadyBlockNewsOn(), ExpectFitsInEveryLanguage();
    // The open block is put away before the crisis stories are told.
    Feed().NewsBlockOff();
    for (std::size_t story = 0; story < news::crises.size(); ++story) {
        Feed().MarketCrisesNews(), ExpectFitsInEveryLanguage();
        Feed().MarketEconomyUpNews(), ExpectFitsInEveryLanguage();
    }
}

}  // namespace
}  // namespace wm
