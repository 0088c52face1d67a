#pragma once

#include <array>

namespace wm::finance {

struct HeartPack {
    float hearts;
    float coins;
};

inline constexpr std::array<HeartPack, 4> heartPacks{
    {{100, 1'000'000}, {500, 10'000'000}, {1'000, 50'000'000}, {5'000, 100'000'000}}};
/// What one watched video is worth.
inline constexpr float freeCoins = 1'000'000;

inline constexpr int loanMonths = 12;

struct LoanRange {
    float least;
    float most;
};

struct LoanTerms {
    float monthlyFee;
    /// The fee and a twelfth of the amount.
    float instalment;
    int heartsGift;
};

/// What the bank will lend a company that has these coins.
LoanRange LoanRangeFor(float coins);
LoanTerms TermsOfLoan(float amount);

/// A month of bad-news insurance. A company in debt pays nothing.
float InsurancePremium(float coins);

}  // namespace wm::finance
