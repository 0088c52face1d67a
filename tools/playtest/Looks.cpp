/*
 * Answers questions about a running game as one line of JSON. `Look` takes the command's name off
 * the line, finds it in `looks`, and lets that entry add its fields to an answer that starts as
 * `{"ok":true}`. Controls and labels come from a `Survey` made anew for each question, with places
 * turned into window pixels by the renderer. The text and JSON helpers at the end also serve the
 * commands that drive the game, so both read words and values alike.
 */
#include "playtest/Looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/record/SaveData.h"
#include "core/record/SaveDataFields.h"
#include "platform/Portable.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "playtest/Failure.h"
#include "playtest/Recipes.h"
#include "playtest/Survey.h"

namespace wm::playtest {
namespace {

/// x, y, width and height in window pixels.
Json PixelRect(const Renderer& renderer, const Rect& rect) {
    // The four numbers are rounded one by one, so x plus width can be a pixel off the true edge:
    // 10.4 and 5.4 give 10 and 5, while the edge at 15.8 would round to 16.
    const Vec2 corner = renderer.ToPixel(rect.At(anchor::topLeft)), size = rect.Size() * renderer.PixelsPerUnit();
    return {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)};
}

std::string_view Word(std::string_view& line) {
    if (line.empty()) throw Failure("The command is not complete");
    return TakeWord(line);
}

struct LookCommand {
    std::string_view name;
    void (*run)(std::string_view line, const Renderer& renderer, Json& answer);
};

const LookCommand looks[] = {
    {"ui",
        [](std::string_view line, const Renderer& renderer, Json& answer) {
            // The whole rest of the line is the filter, spaces included; an empty one lets each
            // path through.
            answer["nodes"] = OnScreenNodes(renderer, line);
        }},
    {"controls", [](std::string_view, const Renderer&, Json& answer) { answer["paths"] = UsablePaths(); }},
    {"get",
        [](std::string_view line, const Renderer&, Json& answer) {
            answer["value"] = Member(std::string(Word(line)));
        }},
    {"pref",
        [](std::string_view line, const Renderer&, Json& answer) {
            const std::string_view key = Word(line);
            // `pref KEY VALUE` writes among the driving commands, so a value is refused here and
            // not quietly dropped.
            if (!line.empty()) throw Failure("Only a preference's value is given here, none is set");
            answer["value"] = Preference(key);
        }},
    {"screens", [](std::string_view, const Renderer&, Json& answer) { answer["screens"] = RecipeNames("screen"); }},
    {"pictures", [](std::string_view, const Renderer& renderer, Json& answer) { DescribeFrame(renderer, answer); }},
};

}  // namespace

// Wants the bare name: `get` is a look, `get coinsCost` is not.
bool IsLook(std::string_view command) { return ranges::find(looks, command, &LookCommand::name) != std::end(looks); }

std::string Look(std::string_view line, const Renderer& renderer) {
    line = Trimmed(line);
    const std::string_view name = TakeWord(line);
    const auto look = ranges::find(looks, name, &LookCommand::name);
    if (look == std::end(looks)) throw Failure(fmt::format("There is no command {} that only looks", name));
    Json answer{{"ok", true}};
    look->run(line, renderer, answer);
    return Dump(answer);
}

std::string ErrorAnswer(std::string_view error) { return Dump({{"ok", false}, {"error", error}}); }

Json OnScreenNodes(const Renderer& renderer, std::string_view filter) {
    const Survey survey;
    Json nodes = Json::array();
    for (const Sight& sight : survey.Sights()) {
        const bool isControl = sight.control != nullptr;
        if (!isControl && (sight.label == nullptr || sight.label->Markup().empty())) continue;
        if (!sight.IsOnScreen() || sight.path.find(filter) == std::string::npos) continue;
        // A plain label counts as reachable when nothing covers the centre of its visible part.
        // `node` refers to the array's last element and holds only until the next one is added.
        auto& node =
            nodes.emplace_back(Json{{"path", sight.path}, {"kind", isControl ? sight.control->Kind() : "label"},
                {"text", sight.Text()}, {"rect", PixelRect(renderer, sight.rect)},
                {"usable", isControl && sight.control->IsUsable()}, {"settling", sight.IsSettling()},
                {"reachable",
                    isControl ? sight.TouchPoint().has_value() : !survey.IsCovered(sight, sight.OnScreen().Centre())}});
        // `usable` above asks the control, while this asks the sight, as `UsablePaths` does, so
        // the two need not agree.
        if (sight.IsUsable()) node["hit"] = PixelRect(renderer, sight.hit);
        // Where `tap` puts its finger: the hit area's middle, unless something covers the control there.
        if (const auto touch = isControl ? sight.TouchPoint() : std::nullopt) {
            const Vec2 pixel = renderer.ToPixel(*touch);
            node["touch"] = {std::lround(pixel.x), std::lround(pixel.y)};
        }
        if (const auto* slider = dynamic_cast<const Slider*>(sight.control)) {
            // So that a finger can be put on its knob and moved to a value.
            auto pixel = [&](float value) {
                const Vec2 point = renderer.ToPixel(slider->ToCanvas(slider->PointOf(value)));
                return Json{std::lround(point.x), std::lround(point.y)};
            };
            node["slider"] = {{"min", slider->Min()}, {"max", slider->Max()}, {"value", slider->Value()},
                {"from", pixel(slider->Min())}, {"to", pixel(slider->Max())}};
        }
        // Rounded to a tenth: 11.26 becomes 112.6, then 113, then 11.3.
        if (sight.label != nullptr && !sight.label->Markup().empty())
            node["letter"] = std::round(sight.SmallestLetter() * 10) / 10;
    }
    return nodes;
}

void DescribeFrame(const Renderer& renderer, Json& answer) {
    answer["lacking"] = renderer.LacksPictures();
    answer["shown"] = Director::Current().IsSceneShown();
}

std::vector<std::string> UsablePaths() {
    const Survey survey;
    std::vector<std::string> paths;
    for (const Sight& sight : survey.Sights()) {
        if (sight.IsUsable()) paths.push_back(sight.path);
    }
    return paths;
}

// The record hands its member over as JSON text; parsing it gives a number, flag or text that
// `expect` can compare.
Json Member(const std::string& name) {
    const auto value = GetMemberAsJson(Record(), name);
    if (!value) throw Failure("The record has no member " + name);
    return Literal(*value);
}

// Keeps the stored type. As a missing key gives null, `expect-pref KEY == null` checks that it is
// absent.
Json Preference(std::string_view key) {
    const Preferences::Value* value = Prefs().Find(key);
    return value != nullptr ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json();
}

Json Literal(const std::string& text) {
    // `false` turns parse exceptions off, so a plain word such as `Volt` comes back as discarded
    // and is taken as it stands. `5000` is a number, and the same in quotes a text.
    const Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// Stays on one line, and bytes that are not valid UTF-8 are replaced, where the default would
// throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string_view TakeWord(std::string_view& line) {
    // Splits at a space only. A leading space would give an empty word, so the line must be
    // trimmed before.
    const std::string_view word = line.substr(0, line.find(' '));
    line = Trimmed(line.substr(word.size()));
    return word;
}

std::vector<std::string> CommandLines(std::string_view script) {
    std::vector<std::string> lines;
    while (!script.empty()) {
        // The last line may lack a newline; `find` then gives npos, and the minimum takes all that
        // is left.
        const std::size_t length = std::min(script.find('\n'), script.size());
        const std::string_view line = Trimmed(script.substr(0, length));
        if (!line.empty() && !line.starts_with('#')) lines.emplace_back(line);
        // Steps over the newline too, capped because removing more than is left is undefined.
        script.remove_prefix(std::min(length + 1, script.size()));
    }
    return lines;
}

}  // namespace wm::playtest
