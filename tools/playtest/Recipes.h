#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm::playtest {

class Session;

/// `kind` is "stage", "screen" or "run". In the order of the files.
std::vector<std::string> RecipeNames(std::string_view kind);

void EnterStage(Session& session, std::string_view name);
/// Plays the lines of a screen's route or of a run.
void Follow(Session& session, std::string_view kind, std::string_view name);

}  // namespace wm::playtest
