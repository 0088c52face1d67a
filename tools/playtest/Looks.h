#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class Renderer;

namespace playtest {

/// What a driver may ask of a game that it does not drive: the commands that only look and change nothing. The
/// game in a browser answers these too, through its page, with the same lines as playtest.

using Json = nlohmann::ordered_json;

/// `ui`, `controls`, `get`, `pref` (without a value), `screens`, `pictures`.
bool IsLook(std::string_view command);
/// The answer to one of those, `{"ok":true,...}`. Throws `Failure`.
std::string Look(std::string_view line, const Renderer& renderer);
/// `{"ok":false,...}`
std::string ErrorAnswer(std::string_view error);

/// The controls and labels on screen whose paths hold `filter`, with rects in the window's pixels.
Json OnScreenNodes(const Renderer& renderer, std::string_view filter);
/// The paths of the controls that a finger can reach and use now.
std::vector<std::string> UsablePaths();
/// `lacking`: whether the last frame lacked a picture, or had one only at another size; `shown`: whether a frame of the
/// current scene has been drawn, before which the window shows the scene before and a press is not heard.
void DescribeFrame(const Renderer& renderer, Json& answer);
/// A member of the record as JSON. Throws `Failure` when it has none of that name.
Json Member(const std::string& name);
/// Null where there is none.
Json Preference(std::string_view key);

/// The lines of a script, trimmed, without comments and empty ones.
std::vector<std::string> CommandLines(std::string_view script);
/// A number, true, false, null or a quoted text; anything else is a text as it stands.
Json Literal(const std::string& text);
std::string Dump(const Json& json);
std::string_view Trimmed(std::string_view text);
/// The first word of the line, which loses it.
std::string_view TakeWord(std::string_view& line);

}  // namespace playtest
}  // namespace wm
