/*
 * Checks how many copies a company may build in one batch, on records made in memory without a
 * running game. The free bounds come from coins, unit cost, staff and last batch; a contract then
 * narrows them to the partner's terms where the coins allow it.
 */
#include <gtest/gtest.h>

#include "core/record/SaveData.h"
#include "sales/batch/BatchSize.h"
#include "sales/contracts/Partners.h"

namespace wm {
namespace {

SaveData Company(float coins, int staff) {
    SaveData record;
    record.isLevel2 = true;
    record.bikeCost = 1000;
    record.coinsCost = coins;
    record.employeeQuantity = staff;
    return record;
}

TEST(BatchSize, FollowsTheCoinsAndTheLastBatch) {
    // At 1000 a copy, 10,000,000 coins pay for 10,000 copies, and the bounds are 1% and 99% of
    // that: 100 and 9900. A last batch of 6000, above the limit of 5000 for three staff, lifts the
    // lower end to 4999. The upper end may exceed the staff's limit, and even negative coins leave
    // a batch of one.
    const struct {
        float coins;
        int staff;
        float lastBatch;
        BatchBounds bounds;
    } cases[] = {
        {1'000'000, 3, 6000, {10, 990}},
        {10'000'000, 3, 3000, {100, 9900}},
        {10'000'000, 3, 6000, {4999, 9900}},
        {10'000'000, 1, 6000, {100, 9900}},
        {100'000'000, 8, 20'001, {19'999, 99'000}},
        {200'000'000, 20, 1, {99'999, 198'000}},
        {1'000'000'000, 3, 1, {4999, 990'000}},  // A hundredth of the coins would be more than the staff can build.
        {30'000, 3, 1, {1, 30}},
        {300, 3, 1, {1, 1}},
        {-5, 3, 70, {1, 1}},
    };
    for (const auto& [coins, staff, lastBatch, bounds] : cases) {
        EXPECT_EQ(FreeBatchBounds(Company(coins, staff), lastBatch), bounds) << coins << " with " << staff;
    }

    SaveData beginner = Company(10'000'000, 0);
    beginner.isLevel2 = false;
    EXPECT_EQ(FreeBatchBounds(beginner, 1), (BatchBounds{1, 113}));
}

TEST(BatchSize, KeepsToThePartnersTermsAsFarAsTheCoinsGo) {
    const Partner &large = partners[0], &small = partners[8];
    EXPECT_EQ(ContractBatchBounds(Company(10'000'000, 3), small), (BatchBounds{100, 2000}));
    EXPECT_EQ(ContractBatchBounds(Company(30'000'000, 3), large), (BatchBounds{1000, 29'700}));
    EXPECT_EQ(ContractBatchBounds(Company(500'000, 3), large), (BatchBounds{5, 495}));
    // The coins pay for 1005 copies. 99% of that falls short of the partner's minimum of 1000, but
    // the full sum covers it, so both ends meet there.
    EXPECT_EQ(ContractBatchBounds(Company(1'005'000, 3), large), (BatchBounds{1000, 1000}));
}

TEST(BatchSize, TheStaffLimitStepsUpWithHiring) {
    const std::pair<int, int> limits[] = {{0, 100}, {1, 100}, {2, 5000}, {4, 5000}, {5, 10'000}, {7, 20'000},
        {10, 50'000}, {15, 50'000}, {16, 100'000}, {19, 100'000}};
    for (const auto& [staff, limit] : limits) EXPECT_EQ(LargestBatchFor(staff), limit) << staff;
    // At 20 staff there is no limit to return, so a caller must test the result before using it.
    EXPECT_FALSE(LargestBatchFor(20));
}

}  // namespace
}  // namespace wm
