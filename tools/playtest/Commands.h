#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"
#include "playtest/Looks.h"

namespace wm::playtest {

class Session;

/// Runs one line and gives its answer, `{"ok":true,...}`. Throws `Failure`.
std::string RunCommand(Session& session, std::string_view line);

double ParseNumber(std::string_view text);
/// "1280x720"
Vec2 ParseSize(std::string_view text);

/// "coinsCost 5000"
void SetMember(std::string_view nameAndValue);
void SaveRecord();

}  // namespace wm::playtest
