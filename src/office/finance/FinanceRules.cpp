#include "office/finance/FinanceRules.h"

#include <algorithm>

namespace wm::finance {
namespace {

int HeartsGift(float amount) {
    if (amount <= 1'000'000) return 50;
    if (amount <= 10'000'000) return 100;
    if (amount <= 50'000'000) return 120;
    if (amount <= 100'000'000) return 140;
    return 160;
}

}  // namespace

LoanRange LoanRangeFor(float coins) {
    if (coins < 1'000'000) return {100'000, 1'000'000};
    return {coins / 10, coins * 2};
}

LoanTerms TermsOfLoan(float amount) {
    constexpr float feePercent = 10;
    const float fee = amount * feePercent / 100;
    return {fee, fee + amount / loanMonths, HeartsGift(amount)};
}

float InsurancePremium(float coins) { return std::max(coins * 0.25f, 0.0f); }

}  // namespace wm::finance
