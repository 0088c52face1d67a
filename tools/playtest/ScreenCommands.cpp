/*
 * Carries out the script commands that look at the screen or touch it. A handler takes its words
 * from the request in order, finds its node in a Survey of what is drawn at that moment, then acts
 * through the session or throws `Failure`. A survey does not follow the game, so the handlers that
 * wait or scroll take a new one on every round. The paths they are given go into the session's
 * knownPaths, which expect-hidden reads later. The table at the end ties the command names to the
 * handlers.
 */
#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "playtest/Commands.h"
#include "playtest/Looks.h"
#include "playtest/Request.h"
#include "playtest/Survey.h"

namespace wm::playtest {
namespace {

constexpr double usualPatience = 30;
constexpr double pollSeconds = 0.05;
constexpr int mostWheelTurns = 200;

Input& InputOf(Request& request) { return request.session.GetDirector().GetInput(); }

// Reads x and y in window pixels and gives the point on the canvas. The two declarators are
// evaluated left to right, so x is the first number.
Vec2 Point(Request& request) {
    const auto x = static_cast<float>(request.Number()), y = static_cast<float>(request.Number());
    const Vec2 window = request.session.GetOptions().size;
    // Written as a negation so that NaN is refused too. The far edges are outside: 1279 fits a
    // window 1280 wide, 1280 does not.
    if (!(x >= 0 && y >= 0 && x < window.x && y < window.y)) {
        throw Failure(fmt::format("{} {} is off the {}x{} window", x, y, window.x, window.y));
    }
    return request.session.GetRenderer().ToCanvas({x, y});
}

// The result points into `survey`, which must outlive it. A temporary survey lasts to the end of
// the full expression, which is enough for a call that uses the sight at once.
const Sight& Target(Request& request, const Survey& survey) {
    return survey.Get(*request.session.knownPaths.insert(request.Word()).first);
}

// Gives a point where a tap gets through to the node. If there is none, the failure names whatever
// takes the tap at the centre.
Vec2 Reach(const Sight& sight) {
    if (const auto point = sight.TouchPoint()) return *point;
    const Node* cover = HitTest(sight.OnScreen().Centre());
    throw Failure(cover != nullptr ? fmt::format("{} is covered by {}", sight.path, cover->Path())
                                   : sight.path + " takes no taps");
}

void Tap(Request& request) {
    // A path is one word, so a space left in the line means two coordinates.
    if (request.line.find(' ') != std::string_view::npos) return request.session.Tap(Point(request));
    request.session.Tap(Reach(Target(request, Survey())));
}

// Looks again every 0.05 s of played time, which is three frames, until the node is on screen, at
// rest and, if it is a control, usable. A number after the path replaces the usual patience of 30
// s.
void WaitFor(Request& request) {
    const std::string path = request.Word();
    const double deadline = request.session.SecondsPlayed() + (request.line.empty() ? usualPatience : request.Number());
    request.session.knownPaths.insert(path);
    for (;; request.session.Wait(pollSeconds)) {
        const Survey survey;
        const bool isLate = request.session.SecondsPlayed() >= deadline;
        const Sight* sight = survey.Find(path);
        const bool isThere =
            sight != nullptr && sight->IsOnScreen() && (sight->control == nullptr || sight->IsUsable());
        // Once time is up, a node that is there but still moving will do.
        if (isThere && (isLate || !sight->IsSettling())) return;
        if (!isLate) continue;
        try {
            // Called for the failures they throw, which say why the node is not there. If both
            // pass, it is on screen and can be reached, so the one cause left is a control that is
            // not usable. The catch below also takes that last failure and adds the usable paths.
            Reach(survey.Get(path));
            throw Failure(path + " is locked");
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}; usable are: {}", failure.what(), fmt::join(UsablePaths(), " ")));
        }
    }
}

void Press(Request& request) {
    // WaitFor uses up the words, so the line is kept and cut back to its path. "shop/buy 5" waits
    // up to 5 s and then taps "shop/buy"; with the 5 left in, Tap would read two coordinates.
    const std::string_view line = request.line;
    WaitFor(request);
    request.line = line.substr(0, line.find(' '));
    Tap(request);
}

void Slide(Request& request) {
    const Survey survey;
    const Sight& sight = Target(request, survey);
    const auto* slider = dynamic_cast<const Slider*>(sight.control);
    if (slider == nullptr) throw Failure(sight.path + " is no slider");
    // Called for its failure alone: a covered slider is refused before the value is even read.
    Reach(sight);
    const std::string word = request.Word();
    const float value = word == "min" ? slider->Min()
        : word == "max"               ? slider->Max()
                                      : static_cast<float>(ParseNumber(word));
    const Vec2 from = slider->ToCanvas(slider->PointOf(slider->Value())), to = slider->ToCanvas(slider->PointOf(value));
    // Starts at the handle if a touch there gets to this slider, otherwise at any point of the
    // slider that can be reached.
    request.session.Drag(ControlOf(HitTest(from)) == slider ? from : Reach(sight), to);
}

// Turns the wheel by half a notch at a time and measures afresh after each turn, until no list
// around the node cuts it off. Gives up after 200 rounds, and rounds spent waiting count as well.
void ScrollTo(Request& request) {
    const std::string path = request.Word();
    for (int turn = 0; turn < mostWheelTurns; ++turn) {
        const Survey survey;
        const Sight* sight = survey.Find(path);
        // Find gave nothing, so this throws and says whether the node is hidden or does not exist.
        if (sight == nullptr) sight = &survey.Get(path);
        const Sight* list = nullptr;
        float notches = 0;
        for (const Sight& outer : survey.Sights()) {
            const auto* scroll = dynamic_cast<const ScrollView*>(outer.control);
            // A parent comes before its children in the survey, so the first match is the
            // outermost list that needs turning; inner ones get their turn in later rounds. The
            // added slash keeps "list" from matching "list#2/row".
            if (scroll == nullptr || list != nullptr || !sight->path.starts_with(outer.path + '/')) continue;
            const int axis = scroll->GetAxis() == Axis::Horizontal ? 0 : 1;
            const bool isBelow = sight->rect.min[axis] < outer.rect.min[axis] - 1;
            const bool isAbove = sight->rect.max[axis] > outer.rect.max[axis] + 1;
            // Equal means in view, within one unit, or sticking out at both ends. A node larger
            // than its list would otherwise be scrolled to and fro.
            if (isBelow == isAbove) continue;
            list = &outer;
            // Past the min edge, a vertical list gets -0.5 and a horizontal one 0.5; past the max
            // edge it is the other way round.
            notches = isBelow == (axis == 0) ? 0.5f : -0.5f;
        }
        if (list == nullptr && !sight->IsSettling()) return;
        // While the node still moves there is no turn, just the wait below, so that the next one
        // is judged from a position at rest.
        if (list != nullptr && !sight->IsSettling()) {
            InputOf(request).Move(Reach(*list));
            InputOf(request).Wheel(notches);
        }
        request.session.Wait(pollSeconds);
    }
    throw Failure(path + " does not come into view");
}

void PressKey(Request& request) {
    // The index is cast to `Key`, so the order here must be that of the enumerators.
    constexpr std::string_view names[] = {
        "backspace", "delete", "left", "right", "down", "home", "end", "enter", "escape"};
    const auto name = std::ranges::find(names, request.Word());
    if (name == std::end(names)) throw Failure("There is no such key");
    InputOf(request).PressKey(static_cast<Key>(name - names));
    request.session.Wait(Session::frame);
}

void Type(Request& request) {
    if (!InputOf(request).IsTyping()) throw Failure("No field has the keyboard");
    InputOf(request).Type(request.Rest());
    request.session.Wait(Session::frame);
}

void ExpectText(Request& request) {
    // The path must be taken before the rest of the line, and the initialisers do run in this
    // order.
    const std::string text = Target(request, Survey()).Text(), wanted = request.Rest();
    if (text.find(wanted) == std::string::npos)
        throw Failure(fmt::format("The text is '{}', without '{}'", text, wanted));
}

// Passes for a node that is off screen or not drawn. A path that matches nothing in the scene
// passes only if an earlier command used it, so that a misprint does not count as hidden.
void ExpectHidden(Request& request) {
    const std::string path = request.Word();
    const Survey survey;
    const Sight* sight = survey.Find(path);
    if (sight != nullptr && sight->IsOnScreen()) throw Failure(sight->path + " is shown");
    if (sight == nullptr && !Survey::Exists(path) && !request.session.knownPaths.contains(path)) {
        throw Failure(path + " does not exist, and was never seen");
    }
}

void ExpectLocked(Request& request) {
    const Survey survey;
    const Sight& sight = Target(request, survey);
    // Asks the control itself and not the sight, so a control that is merely covered does not pass
    // as locked.
    if (sight.control == nullptr || sight.control->IsUsable()) throw Failure(sight.path + " is not locked");
}

void Shot(Request& request) {
    const std::string file = request.Rest();
    std::ofstream stream(file, std::ios::binary);
    // Flushed within the condition, so that an error in writing the last bytes is caught here and
    // not lost in the destructor.
    if (!(stream << EncodePng(request.session.GetDirector().Capture()) << std::flush))
        throw Failure("Cannot write " + file);
}

// expect-shown needs no more than Target, which throws unless the node is on screen.
const Command screenCommands[] = {
    {"ui", [](Request& r) { r.answer["nodes"] = OnScreenNodes(r.session.GetRenderer(), r.Rest()); }},
    {"controls", [](Request& r) { r.answer["paths"] = UsablePaths(); }},
    {"tap", Tap},
    {"press", Press},
    {"wait-for", WaitFor},
    {"drag",
        [](Request& r) {
            const Vec2 from = Point(r);
            // The start is read in a statement of its own: as two arguments of one call, the
            // points could be read in either order.
            r.session.Drag(from, Point(r));
        }},
    {"slide", Slide},
    {"scroll-to", ScrollTo},
    {"type", Type},
    {"key", PressKey},
    {"expect-text", ExpectText},
    {"expect-shown", [](Request& r) { Target(r, Survey()); }},
    {"expect-hidden", ExpectHidden},
    {"expect-locked", ExpectLocked},
    {"shot", Shot},
};

}  // namespace

std::span<const Command> ScreenCommands() { return screenCommands; }

}  // namespace wm::playtest
