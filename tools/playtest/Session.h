#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/TimeStamp.h"
#include "platform/scene/Event.h"
#include "platform/scene/Geometry.h"
#include "playtest/Failure.h"

namespace wm {

class Director;
class Display;
class FolderLock;
class OffscreenDisplay;
class Renderer;
class Services;

namespace playtest {

struct Options {
    std::string dataFolder;  ///< Empty: a temporary one.
    std::uint64_t seed = 1;
    Vec2 size{1280, 720};
    std::string language;
    std::optional<TimeStamp> now;
    bool offline = false;
    /// For the benchmark: a window to draw in instead of a surface no one sees, at its own size.
    Display* display = nullptr;
};

/// Thrown instead of playing the frame at which the session was told to stop (`StopAt`): no command catches it.
struct Stopped {};

/// The real game with no display and a simulated clock. A test drives it with the commands of a script, and may
/// call the components directly in between:
///
///     playtest::Session game;
///     game.Do("stage factory");
///     Bank::Instance->Sign();
///     game.Wait(3);
class Session {
public:
    static constexpr float frame = 1.0f / 60;

    explicit Session(Options options = {});
    ~Session();

    /// Runs one or more lines of commands and gives the last one's answer as JSON. Throws `Failure`.
    std::string Do(std::string_view lines);
    /// Plays at least one frame. Throws `Failure` if the game has logged an error that was not expected.
    void Wait(double seconds);
    /// A press and a release at a point of the canvas, and a frame.
    void Tap(Vec2 canvas);
    void Drag(Vec2 from, Vec2 to);
    /// The application anew from its files, after an orderly quit or none.
    void Restart(bool orderly);
    /// A frame in which the game goes to the background, as when the window is minimised.
    void Pause();
    /// The main menu with nothing saved, the first seed and the first time of day.
    void Reset();

    void ExpectError(std::string text) { expectedErrors_.push_back({std::move(text)}); }
    /// What the last command asked of the services came after this many entries of their journal.
    std::size_t journalBeforeLastCommand = 0;
    void ThrowUnexpectedErrors();
    void ThrowIfExpectedErrorIsMissing() const;

    void SetSize(Vec2 pixels);
    void SetLanguage(const std::string& name);
    void SetOffline(bool offline) { options_.offline = offline; }
    /// Every frame from now on is drawn as a window would draw it, where it changed, and compared with the same
    /// frame drawn whole: a pixel that differs is an error.
    void SetDrawing(bool on);
    /// For the next `Reset`.
    void SetSeed(std::uint64_t seed) { options_.seed = seed; }
    const Options& GetOptions() const { return options_; }
    double SecondsPlayed() const { return static_cast<double>(frames_) / 60; }
    /// From that many frames played, a frame throws `Stopped` instead of being played; none stops it again.
    void StopAt(std::optional<std::uint64_t> frame) { stopAt_ = frame; }
    std::uint64_t FramesPlayed() const { return frames_; }

    Director& GetDirector() const { return *director_; }
    Services& GetServices() const { return *services_; }
    Renderer& GetRenderer() const { return *renderer_; }

    /// For the benchmark: is given each frame to play, and may time it and draw afterwards.
    std::function<void(const Action& frame)> playFrame = [](const Action& play) { play(); };
    /// Paths that have named a node before, so that `expect-hidden` can tell one that is gone from a misprint.
    std::set<std::string, std::less<>> knownPaths;

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void Start(std::optional<TimeStamp> now);
    void Stop(bool orderly);
    /// `input` comes where the real game takes its events.
    void Step(const Action& input = {});

    Options options_;
    bool ownsDataFolder_;
    std::unique_ptr<OffscreenDisplay> display_;
    std::unique_ptr<Renderer> renderer_;
    /// Held from the first start to the end, so that no other copy of the game takes the folder between a kill and
    /// the start that follows it.
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Director> director_;
    std::vector<std::string> errors_;
    std::vector<ExpectedError> expectedErrors_;
    std::uint64_t starts_ = 0;
    std::uint64_t frames_ = 0;
    std::optional<std::uint64_t> stopAt_;
    bool drawing_ = false;
};

}  // namespace playtest
}  // namespace wm
