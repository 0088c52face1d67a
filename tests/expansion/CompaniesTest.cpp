/*
 * Checks the fleet and branch arithmetic and the hit test of the map with plain function calls,
 * without a play session.
 */
#include <gtest/gtest.h>

#include "expansion/companies/CompanyRules.h"
#include "expansion/map/Countries.h"

namespace wm {
namespace {

TEST(Fleet, TakesOnlyTheBikesThatCanBePaidWithSomeCoinsKept) {
    // The figures fit 100'000 coins held back and 1'000 a bike: (350'000 - 100'000) / 1'000 = 250.
    EXPECT_EQ(company::AffordableBikes(1'000, 350'000), 250);
    EXPECT_EQ(company::AffordableBikes(100, 350'000), 100);
    EXPECT_EQ(company::AffordableBikes(1'000, 100'000), 0);
    EXPECT_EQ(company::AffordableBikes(1'000, -5'000), 0);
}

TEST(Fleet, WaitingBranchesAreKeptToOneDecimal) {
    EXPECT_EQ(company::WaitingBranches(0, 1'000), 0);
    // At 25'000 to a branch, 1'250 is 0.05 and becomes 0.1, while 6'250 is 0.25 and becomes 0.2.
    EXPECT_EQ(company::WaitingBranches(0, 1'250), 0.1f);
    EXPECT_EQ(company::WaitingBranches(0, 6'250), 0.2f);
    EXPECT_EQ(company::WaitingBranches(0.2f, 25'000), 1.2f);
}

TEST(Countries, EachAnswersAroundItsPinAndTheOpenSeaDoesNot) {
    ASSERT_EQ(Countries().size(), countryCount);
    for (int index = 0; index < countryCount; ++index) {
        // Probes four points 24 units from the pin, so neighbouring countries must not claim each
        // other's surroundings.
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            EXPECT_EQ(CountryAt(Countries()[index].pin + Direction(angle) * 24), index);
        }
    }
    EXPECT_EQ(CountryAt({-900, -400}), -1);
}

}  // namespace
}  // namespace wm
