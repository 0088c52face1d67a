// How long the frames take while screens open in the game's window, reached by taps as a player reaches them and
// played in real time, 60 frames a second, as the game plays them. Each screen in a process of its own.
//
// A frame's time on the wall is the game's step, the painting of its draw list (with the pictures it takes in
// uploaded to their textures), the renderer's submitting of it and the present, which waits for the software
// rasteriser's threads to finish filling its pixels.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/Application.h"
#include "bench/Measuring.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "playtest/Session.h"

namespace wm::bench {
namespace {

constexpr auto frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr double tooLong = 50;

/// The parts of a frame, in milliseconds on the wall.
struct FrameParts {
    double wall = 0;
    double running = 0;  ///< The game's own thread.
    double step = 0;
    double uploads = 0;
    double submit = 0;
    double present = 0;
};

template <class Call>
auto Timed(double& total, Call call) {
    const Stopwatch watch;
    auto result = call();
    total += watch.Milliseconds();
    return result;
}

/// Hands everything to the game's window, timing what the display is asked to do.
class TimedDisplay : public Display {
public:
    explicit TimedDisplay(SdlDisplay& window) : window_(window) {}

    Vec2 PixelSize() const override { return window_.PixelSize(); }
    int CreateTexture(int width, int height) override {
        return Timed(parts.uploads, [&] { return window_.CreateTexture(width, height); });
    }
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override {
        Timed(parts.uploads, [&] { return (window_.UpdateTexture(texture, x, y, bitmap), 0); });
    }
    void DestroyTexture(int texture) override { window_.DestroyTexture(texture); }
    void Submit(const DrawList& list) override {
        Timed(parts.submit, [&] { return (window_.Submit(list), 0); });
    }
    Bitmap ReadPixels(int x, int y, int width, int height) override { return window_.ReadPixels(x, y, width, height); }
    void Present() override {
        Timed(parts.present, [&] { return (window_.Present(), 0); });
    }

    FrameParts parts;

private:
    SdlDisplay& window_;
};

struct Frames {
    FrameParts longest;
    double longestAt = 0;  ///< Seconds into the route.
    int framesOverLong = 0;
    int frames = 0;
    /// The longest from the start of the frame that entered a scene to the end of the first frame drawn of it.
    double entering = 0;
};

Frames OpenScreen(const std::string& screen) {
    GameWindow window;
    TimedDisplay display(window);
    playtest::Session game({.display = &display});
    Frames frames;
    const Scene* lastScene = nullptr;
    std::optional<Stopwatch> entered;
    auto due = std::chrono::steady_clock::now();
    game.playFrame = [&](const Action& play) {
        display.parts = {};
        const Stopwatch watch;
        const ThreadStopwatch ran;
        play();
        display.parts.step = watch.Milliseconds();
        if (std::exchange(lastScene, &Scene::Current()) != &Scene::Current()) entered.emplace(watch);
        game.GetDirector().Draw();
        display.parts.wall = watch.Milliseconds();
        display.parts.running = ran.Milliseconds();
        if (entered && display.parts.submit > 0)
            frames.entering = std::max(frames.entering, std::exchange(entered, std::nullopt)->Milliseconds());
        ++frames.frames;
        frames.framesOverLong += display.parts.wall > tooLong ? 1 : 0;
        if (display.parts.wall > frames.longest.wall) {
            frames.longest = display.parts;
            frames.longestAt = game.SecondsPlayed();
        }
        // As the game's own loop keeps its beat.
        const auto now = std::chrono::steady_clock::now();
        due = std::max(due + frameLength, now + frameLength / 2);
        std::this_thread::sleep_until(due);
    };
    game.Do("visit " + screen);
    return frames;
}

/// `longest_ms`: the longest frame on the way to the screen and in its first second (or as long as its route
/// watches it), `at_s` when it came; `over_50ms`, how many of the `frames` took longer than 50 ms. The longest
/// frame's parts: `cpu_ms` the game thread's own time, `step_ms` the game's step, `uploads_ms` handing pictures to
/// textures, `submit_ms` handing the draw list to the renderer, `present_ms` the present. `entering_ms`: the longest
/// wait from the frame that entered a scene (the menu, the game) to the end of its first frame drawn, while the window
/// shows the frame before.
void Opening(benchmark::State& state, const char* screen) {
    for ([[maybe_unused]] auto once : state) {
        const std::string command =
            fmt::format("'{}' --probe 'open {}'", std::filesystem::read_symlink("/proc/self/exe").string(), screen);
        std::FILE* pipe = popen(command.c_str(), "r");
        double longest = 0, running = 0, step = 0, uploads = 0, submit = 0, present = 0, entering = 0, at = 0;
        int over = 0, frames = 0;
        const int read = std::fscanf(pipe, "%lf %lf %lf %lf %lf %lf %d %d %lf %lf", &longest, &running, &step, &uploads,
            &submit, &present, &over, &frames, &entering, &at);
        pclose(pipe);
        if (read != 10) throw std::runtime_error(std::string("The probe of ") + screen + " said nothing");
        state.counters["longest_ms"] = longest;
        state.counters["over_50ms"] = over;
        state.counters["frames"] = frames;
        state.counters["at_s"] = at;
        state.counters["cpu_ms"] = running;
        state.counters["step_ms"] = step;
        state.counters["uploads_ms"] = uploads;
        state.counters["submit_ms"] = submit;
        state.counters["present_ms"] = present;
        state.counters["entering_ms"] = entering;
    }
}

#define OPENING(name, screen) BENCHMARK_CAPTURE(Opening, name, screen)->Iterations(1)->Unit(benchmark::kSecond)
OPENING(menu, "core-menu");
OPENING(first_office, "hub-first-office");
OPENING(factory_office, "hub-factory");
OPENING(workshop, "design-accessories");
OPENING(sale, "sales-run");
OPENING(chart, "management-stock-positions");
OPENING(map, "expansion-map");
OPENING(launch, "expansion-rocket-flight");

}  // namespace

int RunOpeningProbe(std::string_view screen) {
    UseProbeDevices();
    const Frames frames = OpenScreen(std::string(screen));
    const FrameParts& longest = frames.longest;
    fmt::print("{} {} {} {} {} {} {} {} {} {}\n", longest.wall, longest.running, longest.step, longest.uploads,
        longest.submit, longest.present, frames.framesOverLong, frames.frames, frames.entering, frames.longestAt);
    return 0;
}

}  // namespace wm::bench
