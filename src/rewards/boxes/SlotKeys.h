#pragma once

#include <string>

/// The preferences that keep the box slots and their countdown.
namespace wm::slot_key {

inline std::string Kind(int slot) { return "BPSlot" + std::to_string(slot); }
inline std::string TimerStarted(int slot) { return "BPSlot_TimerStarted" + std::to_string(slot); }
inline constexpr const char* tutorialBox = "Card_Tut_Piece";
inline constexpr const char* started = "Datetime_Started";
inline constexpr const char* duration = "Duration";
inline constexpr const char* price = "PriceForOpenNow";
inline constexpr const char* countedSlot = "Card_Index";

}  // namespace wm::slot_key
