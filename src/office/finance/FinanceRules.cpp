#include "office/finance/FinanceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Past a third of what a float holds, twice the coins would leave the coins without end once the loan is paid.
    float most = std::min(coins * 2, std::numeric_limits<float>::max() - coins);
    // That difference may round up by half a step, just enough for the sum to have no end: one step down is room.
    if (!std::isfinite(coins + most)) most = std::nextafter(most, 0.0F);
    return {std::min(coins / 10, most), most};
}

LoanTerms TermsOfLoan(float amount) {
    constexpr float feePercent = 10;
    // Ten times the largest amounts would have no end; a hundredth first gives the same fee, give or take a rounding.
    const bool isHuge = amount > std::numeric_limits<float>::max() / feePercent;
    const float fee = isHuge ? amount / 100 * feePercent : amount * feePercent / 100;
    return {fee, fee + amount / loanMonths, HeartsGift(amount)};
}

float InsurancePremium(float coins) { return std::max(coins * 0.25f, 0.0f); }

}  // namespace wm::finance
