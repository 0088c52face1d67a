#pragma once

#include <functional>
#include <string_view>

namespace wm {

void LogInfo(std::string_view message);

/// Something outside the game is wrong (a damaged file, no sound device) and the game plays on.
void LogWarning(std::string_view message);

/// A step of the game failed. The error observer is told.
void LogError(std::string_view message);

/// Tells `observer` of every later LogError; an empty function removes it.
void SetErrorObserver(std::function<void(std::string_view)> observer);

}  // namespace wm
