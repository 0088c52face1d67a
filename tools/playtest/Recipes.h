#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm::playtest {

class Session;

/// `kind` is "stage", "screen" or "run". In the order of the files.
std::vector<std::string> RecipeNames(std::string_view kind);
/// Throws `Failure` when there is no such recipe.
const std::vector<std::string>& RecipeLines(std::string_view kind, std::string_view name);

void EnterStage(Session& session, std::string_view name);
/// Plays the lines of a screen's route or of a run. True when the route ends in `hold`: its screen passes by itself
/// and must be looked at just as the route leaves it.
bool Follow(Session& session, std::string_view kind, std::string_view name);

}  // namespace wm::playtest
