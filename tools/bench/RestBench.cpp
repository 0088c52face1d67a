// What a screen at rest costs in the game's window, played in real time at 60 frames a second, beside a bare SDL
// window that only clears and presents as often, in the same run. Each is measured in a process of its own, so that
// the CPU time of all its threads is its own.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/Application.h"
#include "bench/Measuring.h"
#include "kit/Kit.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "playtest/Session.h"

namespace wm::bench {
namespace {

constexpr double secondsMeasured = 4;
constexpr auto frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);

struct Measured {
    double cores = 0;       ///< CPU time of all the process's threads, per second on the wall.
    double msPerFrame = 0;  ///< CPU time of all threads, per frame.
    double framesPerSecond = 0;
    double windowsFilled = 0;  ///< Per frame.
    double windowsFilledWhole = 0;
    double tilesChanged = 0;  ///< The share, on average.
    double longestFrame = 0;  ///< Milliseconds on the wall, from the frame's start to the end of its present.
    double frameP99 = 0;
    double lateFrames = 0;        ///< The share that took longer than a frame's length.
    double longestOversleep = 0;  ///< Milliseconds of waking after a frame's due time.
};

/// Plays frames at 60 a second on the wall's clock for a while.
template <class Frame>
Measured InRealTime(Frame frame) {
    using Now = std::chrono::steady_clock;
    const Stopwatch wall;
    const ProcessStopwatch ran;
    std::vector<double> frames;
    double oversleep = 0;
    for (auto due = Now::now(); wall.Milliseconds() < secondsMeasured * 1000;) {
        const Stopwatch took;
        frame();
        frames.push_back(took.Milliseconds());
        due = std::max(due + frameLength, Now::now());
        std::this_thread::sleep_until(due);
        oversleep = std::max(oversleep, std::chrono::duration<double, std::milli>(Now::now() - due).count());
    }
    const double seconds = wall.Milliseconds() / 1000;
    const auto count = static_cast<double>(frames.size());
    const double late = static_cast<double>(std::ranges::count_if(frames, [](double milliseconds) {
        return milliseconds > std::chrono::duration<double, std::milli>(frameLength).count();
    }));
    return {.cores = ran.Milliseconds() / 1000 / seconds,
        .msPerFrame = ran.Milliseconds() / count,
        .framesPerSecond = count / seconds,
        .longestFrame = Percentile(frames, 1),
        .frameP99 = Percentile(frames, 0.99),
        .lateFrames = late / count,
        .longestOversleep = oversleep};
}

Measured WithCounts(Measured measured, const SdlDisplay::Counts& counts) {
    const double frames = std::max(counts.frames, 1);
    measured.windowsFilled = counts.windowsFilled / frames;
    measured.windowsFilledWhole = counts.windowsFilledWhole / frames;
    measured.tilesChanged = counts.tilesChanged / frames;
    return measured;
}

/// With SDL's defaults, or made with EGL as the game's window is on Linux.
Measured BareWindow(bool withEgl) {
    if (withEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const Measured measured = InRealTime([&] {
        SDL_SetRenderDrawColor(renderer, 9, 13, 34, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return measured;
}

Measured GameScreen(const std::string& screen, double settle, bool inATexture) {
    GameWindow window;
    if (inATexture) window.KeepFrameOnScreen(false);
    playtest::Session game({.display = &window});
    game.Do("visit " + screen);
    game.Wait(settle);
    // Its route was played undrawn: the first frame drawn waits for all its pictures, and is not a frame at rest.
    game.GetDirector().DrawWithAllPictures();
    game.playFrame = [&](const Action& play) {
        play();
        game.GetDirector().Draw();
    };
    window.Count(true);
    return WithCounts(InRealTime([&] { game.Wait(playtest::Session::frame); }), window.GetCounts());
}

/// Cards with figures and pictures, where nothing moves.
Measured StillScreen() {
    GameWindow window;
    const Services services({.simulated = true});
    Renderer renderer(window);
    Scene scene;
    auto icon = [](int) { return Stack(Picture("icons/coin").Size(36)); };
    auto card = [&](int) {
        return kit::Card(Column({.gap = 6}, Text("123,456", text::value), Row({}, Each(7, icon)), kit::Bar(),
            Text(Phrase("Common_Price"), text::caption)));
    };
    scene.Root().Add(Grid({.columns = 5, .gap = theme::gap}, Each(20, card)).Fill());
    scene.Open();
    renderer.Draw(scene, 1, Pictures::Complete);
    window.Count(true);
    const Measured measured = InRealTime([&] {
        scene.Step(playtest::Session::frame);
        renderer.Draw(scene, 1, Pictures::AsReady);
    });
    return WithCounts(measured, window.GetCounts());
}

Measured Probe(const std::string& what) {
    const std::string command =
        fmt::format("'{}' --probe 'rest {}'", std::filesystem::read_symlink("/proc/self/exe").string(), what);
    Measured measured;
    std::FILE* pipe = popen(command.c_str(), "r");
    const int read = std::fscanf(pipe, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &measured.cores, &measured.msPerFrame,
        &measured.framesPerSecond, &measured.windowsFilled, &measured.windowsFilledWhole, &measured.tilesChanged,
        &measured.longestFrame, &measured.frameP99, &measured.lateFrames, &measured.longestOversleep);
    pclose(pipe);
    if (read != 10) throw std::runtime_error("The probe of " + what + " said nothing");
    return measured;
}

/// `cores` and `cpu_ms` (per frame) count every thread of the process; `ratio` is to the bare window's `bare_cores`.
/// `fill` is windows of pixels filled per frame (`fill_whole` had every frame been drawn whole); `tiles` is the share
/// of tiles of 32 pixels that changed, on average. `frame_max_ms` and `frame_p99_ms` are the longest frame and the
/// 99th percentile, on the wall from its start to the end of its present; `late` is the share of frames longer than
/// a frame's length, each of which costs a frame, since the loop does not catch up; `oversleep_ms`, the longest that
/// the loop woke after a frame was due.
void Resting(benchmark::State& state, const char* what) {
    for ([[maybe_unused]] auto once : state) {
        const Measured bare = Probe("bare");
        const Measured game = Probe(what);
        state.counters["bare_cores"] = bare.cores;
        state.counters["cores"] = game.cores;
        state.counters["ratio"] = game.cores / bare.cores;
        state.counters["bare_ms"] = bare.msPerFrame;
        state.counters["cpu_ms"] = game.msPerFrame;
        state.counters["fps"] = game.framesPerSecond;
        state.counters["fill"] = game.windowsFilled;
        state.counters["fill_whole"] = game.windowsFilledWhole;
        state.counters["tiles"] = game.tilesChanged;
        state.counters["frame_max_ms"] = game.longestFrame;
        state.counters["frame_p99_ms"] = game.frameP99;
        state.counters["late"] = game.lateFrames;
        state.counters["oversleep_ms"] = game.longestOversleep;
    }
}

#define RESTING(name, what) BENCHMARK_CAPTURE(Resting, name, what)->Iterations(1)->Unit(benchmark::kSecond)
// The menu of a first start plays its rocket's lift-off and explosion for 30 s; at rest is after it, as every later
// start shows the menu. During the explosion is measured too.
RESTING(menu, "core-menu 24");
RESTING(menu_explosion, "core-menu 6");
RESTING(first_office, "hub-first-office 1");
RESTING(factory_office, "hub-factory 1");
RESTING(workshop, "design-accessories 1");
RESTING(sale, "sales-run 0");
RESTING(chart, "management-stock-positions 0");
RESTING(map, "expansion-map 1");
RESTING(launch, "expansion-rocket-flight 0");
RESTING(still, "still");
RESTING(bare_with_egl, "bare-egl");

}  // namespace

/// `what` is `bare`, `bare-egl`, `still`, or a screen's recipe and the seconds it settles, with `texture` after them to
/// keep the window's frame in a texture even where the window can keep it.
int RunRestProbe(std::string_view what) {
    UseProbeDevices();
    std::istringstream words{std::string(what)};
    std::string screen, keeping;
    double settle = 0;
    words >> screen >> settle >> keeping;
    const Measured measured = screen == "bare" || screen == "bare-egl" ? BareWindow(screen == "bare-egl")
        : screen == "still"                                            ? StillScreen()
                            : GameScreen(screen, settle, keeping == "texture");
    fmt::print("{} {} {} {} {} {} {} {} {} {}\n", measured.cores, measured.msPerFrame, measured.framesPerSecond,
        measured.windowsFilled, measured.windowsFilledWhole, measured.tilesChanged, measured.longestFrame,
        measured.frameP99, measured.lateFrames, measured.longestOversleep);
    return 0;
}

}  // namespace wm::bench
