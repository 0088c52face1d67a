/*
 * Books the end of a month on a save record and answers questions about month lengths and names.
 * The bookings change the record's coins directly and draw nothing. Their order matters, since
 * each one works on the balance left by the one before: a payroll that takes the coins down to the
 * overdraft limit makes the same month's instalment wait.
 */
#include "management/calendar/Accounts.h"

#include <algorithm>
#include <array>

#include "core/record/SaveData.h"
#include "office/finance/FinanceRules.h"
#include "platform/formats/Numbers.h"

namespace wm::accounts {
namespace {

struct Month {
    std::string_view name;
    int days = 0;
};

constexpr std::array<Month, 12> months{
    {{"January", 31}, {"February", 28}, {"March", 31}, {"April", 30}, {"May", 31}, {"June", 30}, {"July", 31},
        {"August", 31}, {"September", 30}, {"October", 31}, {"November", 30}, {"December", 31}}};

// Tested before a payment and not after it, so a balance just above the limit can still be carried
// well below it.
constexpr float overdraftLimit = -100'000;
constexpr double perStation = 350'000, perBranch = 250'000, perHundredSatellites = 50'000;

// A month outside 1 to 12 gives 0 days and an empty name, which callers use as the sign of a bad
// month.
Month MonthAt(int month) { return month >= 1 && month <= 12 ? months[static_cast<std::size_t>(month - 1)] : Month{}; }

}  // namespace

int DaysIn(int month) { return MonthAt(month).days; }

std::string_view MonthName(int month) { return MonthAt(month).name; }

bool PayStaffAndRent(SaveData& record) {
    // With one employee or none the rent is not charged either.
    if (record.employeeQuantity <= 1 || record.coinsCost <= overdraftLimit) return false;
    record.coinsCost -= record.salary;
    record.coinsCost -= record.rent;
    return true;
}

bool PayInstalment(SaveData& record) {
    if (!record.isLoan || record.coinsCost <= overdraftLimit || record.bankLoanAmount <= 0) return false;
    // The share is taken from what is still owed, so it shrinks each month; the count of
    // instalments below is what ends the loan.
    record.bankLoanAmount -= record.bankLoanAmount / finance::loanMonths;
    record.coinsCost -= record.monthlyLoanPayment;
    if (++record.loanMonthAmount < finance::loanMonths) return false;

    record.isLoan = false;
    record.bankLoanAmount = 0;
    record.monthlyLoanPayment = 0;
    record.loanMonthAmount = 0;
    return true;
}

// There is no overdraft test here, so the premium is taken even when payroll and the loan wait. A
// negative premium counts as 0 and adds no coins.
void PayInsurance(SaveData& record) {
    // The premium follows the balance, below zero too.
    if (record.isBadNewsInsurancePurchased) record.coinsCost -= std::max(record.insuranceBadNewsPayment, 0.0f);
}

double SatelliteIncome(int satellites) {
    // Integer division drops the rest: 250 satellites count as 2 hundreds and bring 100,000, while
    // 99 bring nothing.
    const int hundreds = satellites / 100;
    return hundreds * perHundredSatellites;
}

void CollectPassiveIncome(SaveData& record) {
    const double stations = record.panelChargersAmount * perStation;
    const double branches = record.panelSharingsAmount * perBranch;
    const double satellites = SatelliteIncome(record.skyNetSatelitesAmount);
    const double total = stations + branches + satellites;

    // The record keeps whole numbers for the single sources, but the coins get the total before
    // truncation.
    record.passiveIncomeCharger = TruncateToInt(stations);
    record.passiveIncomeSharing = TruncateToInt(branches);
    record.passiveIncomeSkyNet = TruncateToInt(satellites);
    record.passiveIncomeTotal = TruncateToInt(total);
    record.coinsCost += static_cast<float>(total);
}

}  // namespace wm::accounts
