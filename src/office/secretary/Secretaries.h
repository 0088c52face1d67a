#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wm {

struct Secretary {
    std::string_view name;
    int contractFee;
    int salary;

    /// "$60000", as written on her contract.
    std::string FeeText() const;
    std::string SalaryText() const;
    /// Head and shoulders, 320 by 320, with nothing behind them.
    std::string Portrait() const;
    /// From the hips up, 480 by 660, to stand on a bottom edge.
    std::string Figure() const;
    /// The phrase key of the line with which she applies for the job.
    std::string PitchKey() const;
};

/// In the order of the record's flags and of the picker's pages.
inline constexpr std::array<Secretary, 9> secretaries{{
    {"Viri", 60'000, 15'000},
    {"William", 50'000, 10'000},
    {"Oliver", 85'000, 20'000},
    {"Henry", 45'000, 12'000},
    {"Vasyl", 35'000, 18'000},
    {"Granny", 25'000, 13'000},
    {"Hazel", 55'000, 11'000},
    {"Olivia", 75'000, 10'000},
    {"Violet", 65'000, 9'000},
}};

/// The first one whose flag is set in the record, or null.
const Secretary* ChosenSecretary();

}  // namespace wm
