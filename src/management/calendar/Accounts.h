#pragma once

#include <string_view>

namespace wm {
struct SaveData;
}

namespace wm::accounts {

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
