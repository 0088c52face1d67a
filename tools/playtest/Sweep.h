#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace wm::playtest {

class Session;

/// The line of a road that marks its first paying step. Played as a script, it does nothing.
inline constexpr const char* cutsLine = "cuts";
/// The line after which a road may say what a player does after continuing, before the company is looked at: to open
/// the screen whose timer finishes what was left to it. Played as a script, it does nothing.
inline constexpr const char* settleLine = "settle";

/// Replays the road of a script killed at every quarter second of play after its `cuts` line, and fails unless each
/// cut leaves the record, the rocket file and the preferences as they were before the road or as they are after it.
/// Gives the number of cuts and how many gave each.
nlohmann::ordered_json Sweep(Session& session, const std::string& script);

}  // namespace wm::playtest
