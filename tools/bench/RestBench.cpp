// What a screen at rest costs in the game's window, played in real time at 60 frames a second, beside a bare window
// that only clears and presents as often, in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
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
};

/// Plays frames at 60 a second on the wall's clock for a while.
template <class Frame>
Measured InRealTime(Frame frame) {
    const Stopwatch wall;
    const ProcessStopwatch ran;
    int frames = 0;
    for (auto due = std::chrono::steady_clock::now(); wall.Milliseconds() < secondsMeasured * 1000; ++frames) {
        frame();
        due = std::max(due + frameLength, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
    const double seconds = wall.Milliseconds() / 1000;
    return {ran.Milliseconds() / 1000 / seconds, ran.Milliseconds() / frames, frames / seconds};
}

void OpenWindows() {
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Measured BareWindow() {
    GameWindow window;
    return InRealTime([&] {
        window.Submit({});
        window.Present();
    });
}

void Report(benchmark::State& state, const Measured& bare, const Measured& game) {
    state.counters["bare_cores"] = bare.cores;
    state.counters["cores"] = game.cores;
    state.counters["ratio"] = game.cores / bare.cores;
    state.counters["bare_ms"] = bare.msPerFrame;
    state.counters["cpu_ms"] = game.msPerFrame;
    state.counters["fps"] = game.framesPerSecond;
}

/// `cores` and `cpu_ms` (per frame) count every thread of the process; `ratio` is to the bare window's `bare_cores`.
void Resting(benchmark::State& state, const char* screen, double settle) {
    OpenWindows();
    for ([[maybe_unused]] auto once : state) {
        const Measured bare = BareWindow();
        GameWindow window;
        playtest::Session game({.display = &window});
        game.Do(std::string("visit ") + screen);
        game.Wait(settle);
        game.playFrame = [&](const Action& play) {
            play();
            game.GetDirector().Draw();
        };
        Report(state, bare, InRealTime([&] { game.Wait(playtest::Session::frame); }));
    }
}

#define RESTING(name, screen, settle) \
    BENCHMARK_CAPTURE(Resting, name, screen, settle)->Iterations(1)->Unit(benchmark::kSecond)
RESTING(menu, "core-menu", 6);
RESTING(first_office, "hub-first-office", 1);
RESTING(factory_office, "hub-factory", 1);
RESTING(workshop, "design-accessories", 1);
RESTING(sale, "sales-run", 0);
RESTING(chart, "management-stock-positions", 0);
RESTING(map, "expansion-map", 1);
RESTING(launch, "expansion-rocket-flight", 0);

/// Cards with figures and pictures, where nothing moves.
void RestingStill(benchmark::State& state) {
    OpenWindows();
    for ([[maybe_unused]] auto once : state) {
        const Measured bare = BareWindow();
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
        Report(state, bare, InRealTime([&] {
            scene.Step(playtest::Session::frame);
            renderer.Draw(scene, 1, Pictures::AsReady);
        }));
    }
}
BENCHMARK(RestingStill)->Name("Resting/still")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wm::bench
