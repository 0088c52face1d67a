/*
 * Checks the rules for boxes, prizes, the wheel and the share card by calling them directly,
 * without a running game. Where ownership matters, a test marks items as owned in the global
 * record and asks what would be given next. Random draws come from a generator with a fixed seed,
 * so the results repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/record/SaveDataFamilies.h"
#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Global.h"
#include "platform/services/Random.h"
#include "platform/ui/PrizeWheel.h"
#include "rewards/boxes/BoxRules.h"
#include "rewards/boxes/Technology.h"
#include "rewards/gallery/ShareOnSocialMedia.h"
#include "rewards/services/RewardPref.h"
#include "rewards/wheel/WheelRules.h"

namespace wm {
namespace {

class RewardRules : public testing::Test {
protected:
    // The record is global and outlives a test, so without this reset one test's purchases would
    // change the next one's prizes.
    RewardRules() { Record() = SaveData(); }
};

TEST_F(RewardRules, ABoxHoldsNoMoreCardsThanThereAreGroups) {
    struct Case {
        CountRange range;
        int groups;
        bool isLucky;
        std::set<int> counts;
    };
    // An unlucky box gets the low end of its range and a lucky one anything within it, but neither
    // more than the groups left: 1 to 5 with 2 groups gives 1 or 2, and with no groups even a low
    // end of 1 becomes 0.
    const Case cases[] = {{{1, 5}, 9, false, {1}}, {{1, 5}, 9, true, {1, 2, 3, 4, 5}}, {{1, 5}, 2, true, {1, 2}},
        {{1, 3}, 1, true, {1}}, {{1, 3}, 0, false, {0}}, {{0, 1}, 4, false, {0}}, {{0, 1}, 1, true, {1}},
        {{0, 1}, 0, true, {0}}, {{0, 0}, 9, true, {0}}};
    Random random(7);
    for (const Case& box : cases) {
        std::set<int> counts;
        for (int draw = 0; draw < 200; ++draw)
            counts.insert(DrawPartCardCount(box.range, box.groups, box.isLucky, random));
        EXPECT_EQ(counts, box.counts) << box.range.Label() << " of " << box.groups;
    }
}

TEST_F(RewardRules, EachTierGivesOutItsRangeOfEachGroupInOrder) {
    // The last item number of each tier, by group. The first row means 1 to 6 casual, 7 to 13
    // rare, 14 to 16 epic and 17 to 19 legendary.
    constexpr int lastOfTier[accessoryGroupCount][4] = {{6, 13, 16, 19}, {6, 13, 16, 19}, {4, 9, 12, 15},
        {4, 9, 12, 15}, {6, 11, 14, 17}, {6, 9, 12, 15}, {8, 13, 16, 19}, {4, 8, 11, 14}};
    for (int group = 0; group < accessoryGroupCount; ++group) {
        // Carries on from tier to tier, as a tier starts right after the last item of the one
        // before.
        int item = 1;
        for (Rarity tier : rarities) {
            for (; item <= lastOfTier[group][static_cast<int>(tier)]; ++item) {
                ASSERT_EQ(FirstUnowned(tier, PrizeGroup{group}), item) << "group " << group;
                (*GroupInfo(allGroups[group]).isPurchased)[item] = true;
            }
            EXPECT_EQ(FirstUnowned(tier, PrizeGroup{group}), std::nullopt) << "group " << group;
        }
    }
    EXPECT_TRUE(AvailableGroups(Rarity::Casual).empty());
    EXPECT_EQ(AvailableGroups(Rarity::Rare), std::vector{PrizeGroup::Technology});
    // Items count from 1, so 0 stands for nothing left.
    EXPECT_EQ(PartTierLookups::legendSadle_Index(), 0);
}

TEST_F(RewardRules, TheLegendaryListEndsInStationsThenFleetThenInsurance) {
    for (int entry = 0; entry < 12; ++entry) {
        ASSERT_EQ(PartTierLookups::legendTechno_Index(), entry);
        TechnologyOf(Rarity::Legend)[entry].Acquire();
    }
    EXPECT_EQ(Record().rent, 800'000);
    // Entry 14 comes up while neither company has a name. Naming the sharing company brings 13
    // forward, and naming the charger company brings 12 before that.
    EXPECT_EQ(PartTierLookups::legendTechno_Index(), 14);
    Record().isSharingCompanyName = true;
    EXPECT_EQ(PartTierLookups::legendTechno_Index(), 13);
    Record().isChargerCompanyName = true;
    TechnologyOf(Rarity::Legend)[12].Acquire();
    // Entry 12 is still offered after it was acquired, so it can be won repeatedly.
    EXPECT_EQ(PartTierLookups::legendTechno_Index(), 12);
    Record().isSharingCompanyName = Record().isChargerCompanyName = false;
    TechnologyOf(Rarity::Legend)[14].Acquire();
    EXPECT_EQ(PartTierLookups::legendTechno_Index(), -1);
}

TEST_F(RewardRules, TheWheelGivesEveryFirstItemBeforeAnySecond) {
    for (BikePartGroup group : allGroups) (*GroupInfo(group).isPurchased)[1] = true;
    Record().isWheelPurchased2 = true;
    // With all first items and the second wheel owned, the next prize is the second fork.
    const int part = wheel::NextOfSeries(wheel::nextPartAgain).value();
    EXPECT_EQ(wheel::GroupOfPart(part), PrizeGroup::Fork);
    EXPECT_EQ(wheel::ItemOfPart(part), 2);
}

TEST_F(RewardRules, SpinsStopGettingDearerAtTheEleventh) {
    EXPECT_EQ(wheel::PaidSpinPrice(9), 4'000'000);
    // Spins count from 0, so 10 is the eleventh, where the price reaches its ceiling.
    EXPECT_EQ(wheel::PaidSpinPrice(10), 5'000'000);
    EXPECT_EQ(wheel::PaidSpinPrice(5'000), 5'000'000);
}

TEST_F(RewardRules, PiecesWinByTheirChancesAndNeverWithNone) {
    Random random(3);
    std::map<std::size_t, int> wins;
    for (int spin = 0; spin < 4'000; ++spin)
        ++wins[*PrizeWheel::DrawPlace({{0, 0}, {1, 3}, {2, 0}, {3, 1}, {4, 0}}, random)];
    // Comes before the lookup below because indexing a map adds a missing key. Chances of 3 and 1
    // give the first place 3/4 of 4,000 spins, or 3,000.
    EXPECT_EQ(wins.size(), 2u);
    EXPECT_NEAR(wins[1], 3'000, 120);
    EXPECT_EQ(PrizeWheel::DrawPlace({{0, 0}}, random), std::nullopt);
}

TEST_F(RewardRules, TheShareCardIsCutFromTheRightEdge) {
    // The strip is 4/3 of the height, rounded down: 800 gives 1066, and 1280 - 1066 = 214. A
    // square screen is narrower than that, so it is kept whole.
    for (const auto& [width, height, left] : {std::array{2340, 1080, 900}, {1280, 800, 214}, {900, 900, 0}}) {
        Bitmap screen = Bitmap::Blank(width, height);
        *screen.At(left, height - 1) = 77;
        const Bitmap strip = ShareOnSocialMedia::CardStrip(screen);
        EXPECT_EQ(strip.width, width - left);
        EXPECT_EQ(*strip.At(0, height - 1), 77);
    }
}

TEST_F(RewardRules, CalendarAmountsAreRoundedDown) {
    EXPECT_EQ(RewardPref::ChangeNumber(999), "999");
    // Cut to whole thousands: rounding to the nearest would give 1000K.
    EXPECT_EQ(RewardPref::ChangeNumber(999'999), "999K");
    EXPECT_EQ(RewardPref::ChangeNumber(2'900'000), "2M");
}

}  // namespace
}  // namespace wm
