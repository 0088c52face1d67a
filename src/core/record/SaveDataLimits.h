#pragma once

#include <limits>

namespace wm {

struct SaveData;

/// No count that the game adds to step by step reaches this, and one can go on counting from it without overflowing.
inline constexpr int mostCounted = 1'000'000'000;
/// The end of int, where the game itself holds the amounts that nothing counts on from one by one: the bikes of a
/// batch, which the coins pay for without end, the fleet they fill, and the monthly incomes of the units on the map.
inline constexpr int mostHeld = std::numeric_limits<int>::max();

/// The longest names a player can type, in characters, so that the fields that show them hold them: the company's, and
/// those of the sharing and charging companies. Names that older saves hold at any length still load.
inline constexpr int longestCompanyName = 40;
inline constexpr int longestExpansionName = 20;

/// Brings a record read from a file into what the game itself can reach, so that a value no game writes costs
/// nothing more than itself: a choice outside its list goes back to the first, every count stays from 0 to
/// `mostCounted` (the staff to 21, the loan's instalments paid to 11, the models to the history's length, a rating to
/// 10) and each model's bikes made, sold and unsold, the fleet and the monthly incomes from 0 to `mostHeld`, the day
/// from 1 to 31, the month from 1 to 34 (13 lasts only until the year turns, 34 is the calendar's mark of a date it
/// never wrote), the year from 1 on, and every float that is not finite becomes 0. The file keeps what it holds until
/// the next save.
void KeepWithinLimits(SaveData& record);

}  // namespace wm
