#pragma once

#include <string_view>

namespace wm {
struct SaveData;
}

namespace wm::accounts {

/// A record dated before this year, or in this month or a later one, was never written by the calendar: it takes the
/// device's date when the calendar starts. Months 13 to 33 turn into January of the next year at its first step.
inline constexpr int earliestYear = 2020, corruptMonth = 34;

/// 0 for a month that is not 1 to 12. February never has 29.
int DaysIn(int month);
/// Always in English; empty for a month that is not 1 to 12.
std::string_view MonthName(int month);

// The month's end, in the order of booking. Payroll, rent and the loan wait while the company is deep in debt.

/// False when nothing was due.
bool PayStaffAndRent(SaveData& record);
/// True when that instalment was the last, and the loan is cleared.
bool PayInstalment(SaveData& record);
void PayInsurance(SaveData& record);
/// What that many satellites pay a month: only whole hundreds count.
double SatelliteIncome(int satellites);
void CollectPassiveIncome(SaveData& record);

}  // namespace wm::accounts
