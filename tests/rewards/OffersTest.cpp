/*
 * Plays the shop's deals, exchanges, boxes and timed slots through script commands, then checks
 * the record, the preferences and the screen. A box goes through a preview, a purchase and a
 * reveal that is tapped card by card; its contents must survive a quit or a kill at any of the
 * points tried here. The expected sums build on a starting record of 2,000,000 coins and 5,000
 * hearts. Several tests set the managers' public chance indexes and card counts to fix what would
 * otherwise be drawn.
 */
#include "RewardsFixture.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/buildings/Premises.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/boxes/ItemChanceSystem.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/boxes/Technology.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/BoxViews.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

// Shortcuts to the offers and the reveal. The order is Preview, then a press on preview/buy,
// RevealAll and CloseReveal; card counts can be overridden between the preview and the purchase.
class Offers : public RewardsFixture {
protected:
    static OffersManager& offers() { return *OffersManager::Instance; }
    static int RocketCards() { return UpgradeItemsSystem::Instance->rocketItemsData.upgradeCardsCurrent; }

    void Preview(int kind) { game.Do("run open-offers\npress offers/box-" + std::to_string(kind) + "\nwait 0.6"); }

    /// Taps through every card up to the summary, and tells how many it shows.
    int RevealAll() {
        while (offers().tapIndex > 0) game.Do("run next-card");
        // The tap that brings tapIndex to 0 ends the loop with the summary up, so its children are
        // the cards to count.
        return offers().cardLayoutParent->ChildCount();
    }
    void CloseReveal() { game.Do("run next-card\nwait 5"); }
};

TEST_F(Offers, GrantsThatOverlapEachLandOnce) {
    // An index of 0 makes the deal pay coins; the next test uses 101 to get hearts.
    offers().heartChanceIndex = 0;
    game.Do("run open-offers\npress offers/deal\nwait 1");
    const int deal = offers().random_Reward_Amount;
    // Both grants start while the deal is still being paid. The total is 2,000,000 + 1,000,000 for
    // hearts + 1,000,000 for the ad + the deal, and only the first grant costs anything: 100
    // hearts.
    offers().isCoinsBuy1M = offers().isCoinsBuy1MAds = true;
    game.Wait(8);
    EXPECT_EQ(Record().coinsCost, 4'000'000 + deal);
    EXPECT_EQ(Record().heartAmount, 4'900);
    EXPECT_FALSE(offers().isCoinsBuy1M);
}

TEST_F(Offers, AHeartDealPaysWhatItsCardShowed) {
    offers().heartChanceIndex = 101;
    game.Do("run open-offers");
    // Reads the amount off the card itself, since that is what must be paid. stoi stops at the
    // first character that is not a digit, so this relies on a caption without thousands
    // separators.
    const int shown = std::stoi(offers().goldHeartCard.caption->PlainText());
    game.Do("press offers/deal");
    // A new deal that arrives during the count-up does not change the one being paid.
    offers().SpeenNewGoldCardAfter24Hour();
    game.Wait(4);
    EXPECT_EQ(Record().heartAmount, 5'000 + shown);
}

TEST_F(Offers, ExchangesNeverOverdrawTheHearts) {
    // The smaller exchange takes 100 hearts and leaves 450, too few for the larger one. So the
    // coins grow by 1,000,000 only, from 2,000,000 to 3,000,000.
    Record().heartAmount = 550;
    offers().isCoinsBuy1M = offers().isCoinsBuy10M = true;
    game.Wait(4);
    EXPECT_EQ(Record().heartAmount, 450);
    EXPECT_EQ(Record().coinsCost, 3'000'000);
}

TEST_F(Offers, AGrantDuringASaleKeepsTheSalesCosts) {
    MarketingManager& sale = *MarketingManager::Instance;
    offers().isCoinsBuy1MAds = true;
    // The grant begins before the sale and is finished by FinishAll during it. The sale keeps its
    // own coin figure in tempCoinsCost, so the million must be added there too: 500,000 +
    // 1,000,000.
    game.Wait(2.9);
    sale.isSelling = true;
    sale.tempCoinsCost = 500'000;
    CountUp::FinishAll();
    EXPECT_EQ(sale.tempCoinsCost, 1'500'000);
    sale.isSelling = false;
}

TEST_F(Offers, EachRocketOfferIsChargedItsOwnPrice) {
    game.Do("run open-offers");
    const RocketOffer &small = offers().RocketCard[0], &large = offers().RocketCard[1];
    const int cards = RocketCards() + small.cards + large.cards;
    // Exactly both prices together: a balance of 0 is reached only if the two charges add up to
    // this sum. Quitting straight after the presses also checks that payments under way are
    // settled.
    Record().heartAmount = static_cast<float>(small.hearts + large.hearts);
    game.Do("press offers/rockets-0\npress offers/rockets-1");
    QuitAndContinue();
    EXPECT_EQ(Record().heartAmount, 0);
    EXPECT_EQ(RocketCards(), cards);
}

TEST_F(Offers, HeartsPromisedToOneOfferCannotBuyTheOther) {
    game.Do("run open-offers");
    const int hearts = offers().RocketCard[1].hearts;
    // Enough for the larger offer alone. Once the smaller one is pressed its price is spoken for,
    // so the second press must bring up the shortage warning and take nothing.
    Record().heartAmount = static_cast<float>(hearts);
    game.Do("press offers/rockets-0\npress offers/rockets-1\nwait 4\nexpect-shown shortage/warning");
    EXPECT_EQ(Record().heartAmount, hearts - offers().RocketCard[0].hearts);
}

TEST_F(Offers, ARevealGoesOnWhenTheRocketFileCannotBeWritten) {
    DeleteFolder(RocketSaveLoadData::Folder());
    // A folder at the file's own path makes saving the rocket data fail.
    CreateFolder(RocketSaveLoadData::File() + "/in-the-way");
    game.ExpectError("Error Saving Data");
    game.Do("press office/free-box");
    // A part card, gold, hearts and a rocket card, as in a reveal without the error.
    EXPECT_EQ(RevealAll(), 4);
    game.ThrowIfExpectedErrorIsMissing();
}

TEST_F(Offers, EveryKindOfBoxPaysItsGoldAndAllItsCards) {
    offers().casualChanceIndex = offers().rareChanceIndex = offers().epicChanceIndex = offers().legendChanceIndex = 101;
    game.Do("run open-offers");
    for (int kind = 0; kind < soldBoxKinds; ++kind) {
        // Starting from 0 leaves just this box's gold in the record, to be held against the range
        // for its kind.
        Record().coinsCost = 0;
        const float hearts = Record().heartAmount;
        game.Do("press offers/box-" + std::to_string(kind) + "\npress preview/buy");
        offers().BuyBackpack(kind);  // A second press, on the shrinking button.
        const int promised = offers().cardsTotal;
        EXPECT_EQ(RevealAll(), promised);
        CloseReveal();
        // One price is gone although the purchase was called twice.
        EXPECT_EQ(Record().heartAmount, hearts - offers().buyBackpackItems[kind].PriceForOpenNow);
        EXPECT_GE(Record().coinsCost, BoxKindOf(kind).boughtGold.low);
        EXPECT_LE(Record().coinsCost, BoxKindOf(kind).boughtGold.high);
    }
}

TEST_F(Offers, ACompanyThatOwnsEverythingGetsOnlyGoldAndRocketCards) {
    OwnAllAccessories();
    for (Rarity tier : rarities) {
        for (const Technology& technology : TechnologyOf(tier)) technology.Acquire();
    }
    const int owned = AccessoriesOwned();
    Preview(3);
    game.Do("expect-text preview/epic/count x0\nexpect-text preview/rocket/count x3-5");
    const int rocketCards = offers().rocketCardAmount;
    game.Do("press preview/buy");
    // The gold card plus the rocket cards, as no part or technology is left to give. The free box
    // below likewise drops from 4 cards to 3.
    EXPECT_EQ(RevealAll(), 1 + rocketCards);
    CloseReveal();
    game.Do("press finance/close\npress office/free-box");
    EXPECT_EQ(RevealAll(), 3);
    EXPECT_EQ(AccessoriesOwned(), owned);
}

TEST_F(Offers, SurplusCardsMoveOnToAnotherGroupAndEraseNothing) {
    OwnAllAccessories();
    const int all = AccessoriesOwned();
    // Two parts are missing, and technology, which OwnAllAccessories leaves open, makes the third
    // group. Three draws must win both parts back without clearing a flag already set.
    Record().isGearPurchased8 = Record().isPedalPurchased5 = false;
    offers().Get_Rare_Index();
    ASSERT_EQ(offers().availibleRareArrayAmount, 3);
    for (int card = 0; card < 3; ++card) offers().DrawRareCards();
    EXPECT_EQ(AccessoriesOwned(), all);
    EXPECT_TRUE(Record().isFramePurchased1);
}

TEST_F(Offers, TheLargestBoxFitsItsSummary) {
    Preview(3);
    // The purchase uses the counts as they stand now. They add up to 5 + 5 + 4 + 4 + 2 = 20, and
    // the gold card makes 21.
    offers().casualCardAmount = offers().rocketCardAmount = 5;
    offers().rareCardAmount = offers().epicCardAmount = 4;
    offers().legendCardAmount = 2;
    game.Do("press preview/buy");
    ASSERT_EQ(RevealAll(), 21);
    game.Do("wait 5");
    ExpectCleanAudit();
}

TEST_F(Offers, EveryTechnologyCardFitsInEveryLanguage) {
    game.Do("press office/free-box\nwait 1");
    Node& summary = *offers().cardLayoutParent;
    summary.SetScale(1);
    // Casual is left out because that tier has no technologies.
    for (Rarity tier : {Rarity::Rare, Rarity::Epic, Rarity::Legend}) {
        summary.DestroyChildren();
        for (const Technology& technology : TechnologyOf(tier)) {
            EXPECT_TRUE(Phrase(technology.Face().itemName).Exists()) << technology.Face().itemName;
            summary.Add(SummaryCard(SortOf(tier), technology.Face()).Scaled(summaryCardScale));
        }
        ArrangeSummary(summary);
        summary.Parent()->SetScale(1);  // As in the fullest box.
        for (std::string_view language : PhraseBook::languages) {
            game.SetLanguage(std::string(language));
            ExpectCleanAudit();
        }
    }
}

TEST_F(Offers, QuittingWithABoxOpenSettlesIt) {
    Preview(0);
    offers().casualCardAmount = 2;
    offers().rareCardAmount = offers().epicCardAmount = 0;
    const int rocketCards = RocketCards();
    game.Do("press preview/buy");
    // Quits before a single card is tapped. The 100 hearts are charged, and at least 200,000
    // coins, both part cards and three rocket cards must still arrive.
    QuitAndContinue();
    EXPECT_EQ(Record().heartAmount, 4'900);
    EXPECT_GE(Record().coinsCost, 2'200'000);
    EXPECT_EQ(AccessoriesOwned(), 2);
    EXPECT_GE(RocketCards(), rocketCards + 3);
}

TEST_F(Offers, QuittingWithTheFreeBoxOpenPaysItAndStartsItsWait) {
    game.Do("press office/free-box\nrun next-card");
    const int gold = offers().goldCardSum;
    QuitAndContinue();
    EXPECT_EQ(Record().coinsCost, 2'000'000 + gold);
    EXPECT_GE(Record().heartAmount, 5'030);
    game.Do("wait 1.2\nexpect-locked office/free-box");
}

TEST_F(Offers, AKillWithABoxOpenLeavesItWhole) {
    // The free box: a part card, gold, hearts and a rocket card; its wait starts with them.
    int accessories = AccessoriesOwned(), rocketCards = RocketCards();
    // Unlike a quit, a kill must find everything saved already, so the contents and the start of
    // the wait have to be stored when the box opens.
    game.Do("press office/free-box\nkill\ncontinue\nwait 1.2\nexpect-locked office/free-box");
    EXPECT_GE(Record().coinsCost, 2'100'000);
    EXPECT_GE(Record().heartAmount, 5'030);
    EXPECT_EQ(AccessoriesOwned(), accessories + 1);
    EXPECT_GE(RocketCards(), rocketCards + 3);

    // A bought box, killed after its first card.
    Record().coinsCost = 2'000'000;
    const float hearts = Record().heartAmount;
    accessories = AccessoriesOwned();
    rocketCards = RocketCards();
    Preview(0);
    offers().casualCardAmount = 2;
    offers().rareCardAmount = offers().epicCardAmount = 0;
    game.Do("press preview/buy\nrun next-card\nkill\ncontinue");
    EXPECT_EQ(Record().heartAmount, hearts - offers().buyBackpackItems[0].PriceForOpenNow);
    EXPECT_GE(Record().coinsCost, 2'200'000);
    EXPECT_EQ(AccessoriesOwned(), accessories + 2);
    EXPECT_GE(RocketCards(), rocketCards + 3);
}

TEST_F(Offers, APrizeIsGrantedWithTheBoxAndCelebratedAtItsOwnTap) {
    OwnAllAccessories();
    TechnologyOf(Rarity::Legend)[0].Acquire();  // The first building: the next legendary prize is a store.
    Preview(3);
    // Leaves one legendary card behind the gold card, so the first tap must not celebrate and the
    // second must.
    offers().casualCardAmount = offers().rareCardAmount = offers().epicCardAmount = offers().rocketCardAmount = 0;
    offers().legendCardAmount = 1;
    const Node& wellDone = *OpenCloseNewBikePanel::Instance->wellDone_img;
    game.Do("press preview/buy\nrun next-card");
    // The member operator binds last, so this reads the flag that stores[0].isOwned points to
    // within the record.
    EXPECT_TRUE(Record().*stores[0].isOwned);
    EXPECT_FALSE(wellDone.IsShown());
    game.Do("run next-card");
    EXPECT_TRUE(wellDone.IsShown());
}

TEST_F(Offers, ASlotCountsItsMinutesDownAcrossARestart) {
    game.Do("run open-offers");
    ItemChanceSystem::Instance->DrawPiece(2, 1);
    offers().rewardsTimer->SetDuration(300, 1).Begin();
    // The 300 minutes show as 5h:00m. Skipping 4.17 hours takes off 250 whole minutes, which
    // leaves the 50 expected after the restart.
    game.Do("wait 4\nexpect-text slot-1/name Magic\nexpect-text slot-1/time 5h:00m\nskip 4.17");
    QuitAndContinue();
    game.Wait(1);
    EXPECT_EQ(offers().rewardsTimer->remainigDuration, 50);
    EXPECT_EQ(Prefs().GetInt("PriceForOpenNow"), 99);
    game.Do("skip 1\nwait 2\nrun open-offers\nexpect-text slot-1/name Magic");
    // Ten minutes past the end the rest stays at 0 instead of going negative, and the stored
    // duration is removed.
    EXPECT_EQ(offers().rewardsTimer->remainigDuration, 0);
    EXPECT_FALSE(Prefs().HasKey("Duration"));

    // Opening the box must free the slot both in the preferences and on screen.
    offers().BigRewardPanelOn(2, 1);
    game.Wait(1);
    EXPECT_FALSE(Prefs().HasKey("BPSlot1"));
    EXPECT_EQ(CardEnumIndex::In(*offers().backpack_btns[1]), nullptr);
}

TEST_F(Offers, TheTutorialBoxHoldsTheOfficeUntilThePageTurns) {
    game.Do("run open-offers");
    ItemChanceSystem& slots = *ItemChanceSystem::Instance;
    slots.DrawTutPiece(0);
    game.Wait(3.5);
    EXPECT_TRUE(CardEnumIndex::In(*slots.cardSlotsParent[0])->tutorialMarker->IsShown());
    // The tutorial box is on show but not stored as a slot's content, unlike one a player has won.
    EXPECT_FALSE(Prefs().HasKey("BPSlot0"));
    EXPECT_FALSE(offers().freeBackpackBtn.button->IsUsable());
    slots.GetScrollIndex();
    EXPECT_TRUE(offers().freeBackpackBtn.button->IsUsable());
    EXPECT_FALSE(slots.handPointTut->IsVisible());
}

}  // namespace
}  // namespace wm
