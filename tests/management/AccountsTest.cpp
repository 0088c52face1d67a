/*
 * Checks the money rules of the calendar on save records built in the test, without a play
 * session. Each function takes a record, changes its balances in place and, for payroll and loans,
 * returns a flag. The cases sit at the limits of credit, of the loan's term and of int.
 */
#include "management/calendar/Accounts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/record/SaveData.h"

namespace wm::accounts {
namespace {

TEST(Accounts, PayrollAndRentNeedATeamAndSomeCredit) {
    struct Case {
        int employees;
        float coins, left;
    };
    // A team of two costs the salary of 30'000 plus 20'000 more. One employee costs nothing, and
    // at -100'000 the credit is used up.
    for (const Case& row :
        {Case{2, 100'000, 50'000}, {1, 100'000, 100'000}, {2, -99'999, -149'999}, {2, -100'000, -100'000}}) {
        SaveData record;
        record.salary = 30'000;
        record.employeeQuantity = row.employees;
        record.coinsCost = row.coins;
        EXPECT_EQ(PayStaffAndRent(record), row.left != row.coins);
        EXPECT_EQ(record.coinsCost, row.left);
    }
}

TEST(Accounts, ALoanRunsForTwelveInstalmentsAndWaitsDuringDebt) {
    SaveData record;
    record.isLoan = true;
    record.bankLoanAmount = 1'200'000;
    record.monthlyLoanPayment = 220'000;
    record.coinsCost = -100'000;
    EXPECT_FALSE(PayInstalment(record));
    // An instalment skipped in debt is not counted, so the loan just runs longer.
    EXPECT_EQ(record.loanMonthAmount, 0);

    record.coinsCost = 3'000'000;
    for (int paid = 1; paid < 12; ++paid) {
        ASSERT_FALSE(PayInstalment(record));
        // Every payment removes a twelfth of what is left, for example 1'200'000 to 1'100'000.
        // That never reaches 0, so the twelfth payment has to clear the rest.
        EXPECT_NEAR(record.bankLoanAmount, 1'200'000 * std::pow(11.0 / 12, paid), 1);
    }
    EXPECT_TRUE(PayInstalment(record));
    // A thirteenth call charges nothing: 3'000'000 - 12 * 220'000 = 360'000.
    EXPECT_FALSE(PayInstalment(record));
    EXPECT_EQ(record.coinsCost, 360'000);
    EXPECT_FALSE(record.isLoan);
    EXPECT_EQ(record.bankLoanAmount, 0);
    EXPECT_EQ(record.loanMonthAmount, 0);
}

TEST(Accounts, InsuranceIsChargedInDebtButNeverPaysOut) {
    SaveData record;
    record.isBadNewsInsurancePurchased = true;
    record.coinsCost = -200'000;
    // A negative premium would add coins if it were simply subtracted.
    record.insuranceBadNewsPayment = -50'000;
    PayInsurance(record);
    EXPECT_EQ(record.coinsCost, -200'000);
    record.insuranceBadNewsPayment = 10'000;
    PayInsurance(record);
    EXPECT_EQ(record.coinsCost, -210'000);
}

TEST(Accounts, SatellitesEarnByTheWholeHundred) {
    // 250 satellites hold two whole hundreds, at 50'000 each.
    for (const auto& [satellites, income] : {std::pair{99, 0}, {100, 50'000}, {250, 100'000}}) {
        SaveData record;
        record.skyNetSatelitesAmount = satellites;
        CollectPassiveIncome(record);
        EXPECT_EQ(record.passiveIncomeTotal, income);
    }
}

TEST(Accounts, HugeIncomeIsPaidInFullThoughItsFiguresStop) {
    SaveData record;
    record.panelChargersAmount = 10'000;
    record.panelSharingsAmount = 2'000;
    CollectPassiveIncome(record);
    // The float balance takes the full sum, while the int figures stop at INT_MAX; the sharing
    // income of 500'000'000 still fits.
    EXPECT_EQ(record.coinsCost, 4e9f);
    EXPECT_EQ(record.passiveIncomeCharger, INT_MAX);
    EXPECT_EQ(record.passiveIncomeSharing, 500'000'000);
    EXPECT_EQ(record.passiveIncomeTotal, INT_MAX);
}

}  // namespace
}  // namespace wm::accounts
