/*
 * Follows a contract from signing to its end, by penalty or by delivery, on plain records. The
 * running contract is held in two places, isContractOn and one partner's progress flag, and both
 * endings must clear them together.
 */
#include <gtest/gtest.h>

#include "core/record/SaveData.h"
#include "sales/contracts/Partners.h"

namespace wm {
namespace {

// The place in the partners' table that goes with the isVia flags below.
constexpr int via = 8;

TEST(Partners, SigningNeedsExactlyTheNamedTiersAndTheCoins) {
    SaveData record;
    record.coinsCost = 500'000;
    record.isFrame4 = record.isBattery4 = record.isEngine4 = true;
    // Fourth tiers do not stand in for the first: the missing frame tier alone blocks signing.
    EXPECT_EQ(StandingWith(via, record), Standing::LacksResearch);
    EXPECT_EQ(StandingWith(0, record), Standing::LacksCoins);
    record.isFrame1 = true;
    EXPECT_EQ(StandingWith(via, record), Standing::Signable);
    record.isViaClosedAndTimerOn = true;
    EXPECT_EQ(StandingWith(via, record), Standing::Resting);
    record.isContractOn = record.isCurbInProgress = true;
    // The partner is still resting here, so a running contract is reported ahead of a rest.
    EXPECT_EQ(StandingWith(via, record), Standing::OtherContractRuns);
}

TEST(Partners, ThePenaltyIsTakenOnceAndLeavesAReserve) {
    // The penalty is 5,000,000 if 200,000 remain after it, otherwise 2,000,000 on the same
    // condition, otherwise nothing. One coin less than 5,200,000 therefore switches to the smaller
    // sum.
    const std::pair<float, float> cases[] = {
        {5'200'000, 200'000}, {5'199'999, 3'199'999}, {2'200'000, 200'000}, {2'199'999, 2'199'999}, {2e7f, 1.5e7f}};
    for (const auto& [before, after] : cases) {
        SaveData record;
        record.coinsCost = before;
        record.isContractOn = record.isViaInProgress = true;
        EXPECT_TRUE(BreakContract(record));
        EXPECT_FALSE(BreakContract(record));
        EXPECT_EQ(record.coinsCost, after);
        EXPECT_FALSE(record.isViaInProgress || record.isViaClosedAndTimerOn);
    }
}

TEST(Partners, ADeliveryToTheOwnCompanyGrowsItsFleet) {
    SaveData record;
    record.isContractOn = record.isOzoInProgress = true;
    record.copiesToDevelop = 12'500;
    EXPECT_EQ(DeliverContract(record), ownSharingPartner);
    EXPECT_EQ(record.myFleetAmount, 12'500);
    EXPECT_EQ(record.newSharingBranches, 0.5f);
    EXPECT_EQ(StandingWith(ownSharingPartner, record), Standing::Resting);

    // The first delivery cleared the partner's progress flag, so this contract belongs to no one.
    // It yields no partner, yet isContractOn is still cleared.
    record.isContractOn = true;
    EXPECT_FALSE(DeliverContract(record));
    EXPECT_FALSE(record.isContractOn);
}

}  // namespace
}  // namespace wm
