#pragma once

#include <nlohmann/json.hpp>

namespace wm::playtest {

class Session;

/// Plays a new company from the main menu to the end of the game by taps, waits and clock skips alone, and gives
/// the `milestones` it passed: their `name`, the simulated `minutes` and the `coins` then. Throws `Failure`, saying
/// where it stands, when it stops getting anywhere.
nlohmann::ordered_json RunAutoplay(Session& session);

}  // namespace wm::playtest
