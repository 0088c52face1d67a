/*
 * Plays at random until something breaks or the steps run out. Each step of `Run` is one act
 * followed by `Check`, and the first `Failure` ends the run with the step's number and the latest
 * notes. One `Random` decides everything: whether to use a control that a fresh `Survey` finds,
 * wait, tap or drag blindly, move the clock or restart.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <iterator>

#include "core/record/SaveDataFields.h"
#include "core/record/SerializationManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"

namespace wm::playtest {
namespace {

// Counts notes and not steps, as a double tap leaves two.
constexpr std::size_t stepsRemembered = 30;
/// Longer than anything the game makes the player sit through.
constexpr int secondsToADeadEnd = 180;
constexpr const char* oddTexts[] = {
    "Volt", "Ёжик", "../up", "<b>{name}</b>", "🚲", " ", "-1e99", "WWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
public:
    // The same seed at the same time played gives the same draws, while a later run in one session
    // differs. Seed 2 after 10 seconds gives 2 * 7919 + 600 = 16438.
    explicit Monkey(Session& session)
        : session_(session),
          luck_(session.GetOptions().seed * 7919 + static_cast<std::uint64_t>(session.SecondsPlayed() * 60)) {}

    void Run(int steps) {
        for (int step = 1; step <= steps; ++step) {
            try {
                Act();
                Check();
            } catch (const Failure& failure) {
                throw Failure(fmt::format("{} at step {}, after: {}", failure.what(), step, fmt::join(memory_, "; ")));
            }
        }
    }

private:
    // Called before the act it names, so an act that fails is in the message too.
    void Note(std::string step) {
        memory_.push_back(std::move(step));
        if (memory_.size() > stepsRemembered) memory_.pop_front();
    }

    // The canvas has its origin in the middle, hence half its size to each side.
    Vec2 Anywhere() { return Scene::Current().CanvasSize() * Vec2{luck_.Range(-0.5f, 0.5f), luck_.Range(-0.5f, 0.5f)}; }

    // The limits on the roll are cumulative: 0 kills, 1 restarts, up to 9 skips time, up to 39
    // drags, up to 69 taps, up to 329 waits, and the rest use a control. Once a quit is requested,
    // the act is a restart or a kill whatever the roll.
    void Act() {
        const int roll = luck_.Range(0, 1000);
        if (roll < 2 || session_.GetDirector().IsQuitRequested()) return Restart(roll != 0);
        if (roll < 10) {
            const float hours = luck_.Range(-12.0f, 36.0f);
            Note(fmt::format("skip {:.1f}", hours));
            return session_.GetServices().SkipTime(hours * 3600);
        }
        if (roll < 40) return Note("drag"), session_.Drag(Anywhere(), Anywhere());
        if (roll < 70) return Note("tap anywhere"), session_.Tap(Anywhere());
        if (roll < 330) {
            const float seconds = roll < 90 ? luck_.Range(2.0f, 10.0f) : luck_.Range(0.0f, 1.0f);
            Note(fmt::format("wait {:.2f}", seconds));
            return session_.Wait(seconds);
        }
        // Tries again after each second, so a screen in transition is no failure; it is a dead end
        // once 180 waits have brought nothing to use.
        for (int waited = 0; !UseSomething(); ++waited) {
            if (waited == secondsToADeadEnd) throw Failure("A dead end");
            session_.Wait(1);
        }
    }

    bool UseSomething() {
        const Survey survey;
        std::vector<const Sight*> controls;
        for (const Sight& sight : survey.Sights()) {
            if (sight.control != nullptr && sight.control->IsUsable() && sight.IsOnScreen()) controls.push_back(&sight);
        }
        // Now and then something that is still sliding, fading or scrolling, if anything is.
        if (luck_.Range(0, 3) == 0) {
            std::vector<const Sight*> moving;
            std::ranges::copy_if(
                controls, std::back_inserter(moving), [](const Sight* sight) { return sight->IsSettling(); });
            if (!moving.empty()) controls = std::move(moving);
        }
        while (!controls.empty()) {
            // The pick is swapped to the end and removed, so no control is tried twice, and one
            // without a free point is passed over.
            std::swap(luck_.Pick(controls), controls.back());
            const Sight& sight = *controls.back();
            controls.pop_back();
            const auto point = sight.TouchPoint();
            if (!point) continue;
            Use(sight, *point);
            return true;
        }
        return false;
    }

    void Use(const Sight& sight, Vec2 point) {
        Note(sight.path);
        if (dynamic_cast<Button*>(sight.control) != nullptr) {
            session_.Tap(point);
            if (luck_.Range(0, 8) == 0) {
                // A double tap: the second one in the next frame or up to a fifth of a second later.
                const int frames = luck_.Range(0, 12);
                Note(fmt::format("again after {}", frames));
                if (frames > 0) session_.Wait(frames * Session::frame);
                session_.Tap(point);
            }
        } else if (dynamic_cast<TextField*>(sight.control) != nullptr) {
            // The tap must come first, since `Type` is told no field.
            session_.Tap(point);
            session_.GetDirector().GetInput().Type(oddTexts[luck_.Range(0, static_cast<int>(std::size(oddTexts)))]);
        } else {
            // Other controls, such as sliders, are dragged to a random place within their visible
            // part.
            session_.Drag(point, sight.OnScreen().At({luck_.Value(), luck_.Value()}));
        }
    }

    void Restart(bool orderly) {
        Note(orderly ? "restart" : "kill");
        session_.Restart(orderly);
        if (!Prefs().Holds<std::string>(savedLevelKey)) return;
        // The save is loaded here on its own, so that one that is broken is reported as such
        // before `continue` needs it.
        if (!SerializationManager::Load(SerializationManager::PathOf(Prefs().GetString(savedLevelKey)))) {
            throw Failure("The save does not load");
        }
        session_.Do("continue");
    }

    void Check() {
        session_.ThrowUnexpectedErrors();
        if (const auto member = FirstNonFiniteMember(Record())) throw Failure(*member + " is not finite");
        if (Record().heartAmount < 0) throw Failure("The hearts are negative");
    }

    Session& session_;
    Random luck_;
    std::deque<std::string> memory_;
};

}  // namespace

void RunMonkey(Session& session, int steps) { Monkey(session).Run(steps); }

}  // namespace wm::playtest
