#pragma once

namespace wm::playtest {

class Session;

/// Plays at random from wherever the game is. Throws `Failure`, with its last steps, when the game breaks.
void RunMonkey(Session& session, int steps);

}  // namespace wm::playtest
