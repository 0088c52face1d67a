#pragma once

namespace wm {

struct SaveData;

/// No count the game keeps reaches this, and one can go on counting from it without overflowing.
inline constexpr int mostCounted = 1'000'000'000;

/// Brings a record read from a file into what the game itself can reach, so that a value no game writes costs
/// nothing more than itself: a choice outside its list goes back to the first, every count stays from 0 to
/// `mostCounted` (the staff to 21, the loan's instalments paid to 11, the models to the history's length, a rating to
/// 10), the day from 1 to 31, the month from 1 to 13 (13 lasts only until the year turns), the year from 1 to 9999,
/// and every float that is not finite becomes 0. The file keeps what it holds until the next save.
void KeepWithinLimits(SaveData& record);

}  // namespace wm
