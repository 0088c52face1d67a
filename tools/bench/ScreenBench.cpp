#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/Measuring.h"
#include "core/record/SaveData.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "playtest/Session.h"

namespace wm::bench {
namespace {

constexpr double secondsWatched = 3;

/// Times, in milliseconds: a frame without its drawing (`logic`), a whole frame drawn by OpenGL (`drawn`), and the
/// longest frame on the way to the screen with no picture prepared beforehand (`opening`; `opening_cpu` counts only
/// the time the game's own thread ran, which a busy machine disturbs far less).
void Screen(benchmark::State& state, const char* screen) {
    for ([[maybe_unused]] auto once : state) {
        playtest::Session game;
        std::vector<double> frames, running;
        const Scene* lastScene = nullptr;
        game.playFrame = [&](const Action& play) {
            const Stopwatch watch;
            const ThreadStopwatch ran;
            play();
            game.GetDirector().Draw();
            // A scene's first frame is prepared behind the loading bar.
            const bool isFirst =
                std::exchange(lastScene, &Scene::Current()) != &Scene::Current() || Scene::Current().Time() < 0.02;
            if (isFirst) return;
            frames.push_back(watch.Milliseconds());
            running.push_back(ran.Milliseconds());
        };
        game.Do(std::string("visit ") + screen);
        state.counters["opening"] = Percentile(std::exchange(frames, {}), 1);
        state.counters["opening_cpu"] = Percentile(std::exchange(running, {}), 1);
        game.Wait(secondsWatched / 2);
        state.counters["drawn"] = Percentile(std::exchange(frames, {}), 0.5);

        game.playFrame = [&](const Action& play) {
            const Stopwatch watch;
            play();
            game.GetRenderer().Compose(Scene::Current(), 1, Pictures::AsReady);
            frames.push_back(watch.Milliseconds());
        };
        game.Wait(secondsWatched);
        state.counters["logic"] = Percentile(frames, 0.5);
        state.counters["logic_p99"] = Percentile(frames, 0.99);
    }
}

#define BUSY_SCREEN(name, screen) BENCHMARK_CAPTURE(Screen, name, screen)->Iterations(1)->Unit(benchmark::kSecond)
BUSY_SCREEN(menu, "core-menu");
BUSY_SCREEN(sale, "sales-run");
BUSY_SCREEN(workshop, "design-accessories");
BUSY_SCREEN(shop, "design-shop");
BUSY_SCREEN(chart, "management-stock-positions");
BUSY_SCREEN(map, "expansion-map");
BUSY_SCREEN(launch, "expansion-rocket-flight");
BUSY_SCREEN(box, "rewards-part-card");

/// Milliseconds that all the process's threads ran, the rasteriser's among them.
double ProcessMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// At rest on a screen: `fill`, the windows of pixels that a frame's triangles cover (median), and `cpu_ms`, the time
/// all threads ran for each frame drawn, which `Bare` gives for a display that draws nothing.
void Fill(benchmark::State& state, const char* screen) {
    for ([[maybe_unused]] auto once : state) {
        playtest::Session game;
        game.Do(std::string("visit ") + screen);
        // Past the pictures' arrival and the screen's entrance.
        game.GetDirector().DrawWithAllPictures();
        game.Wait(secondsWatched);
        std::vector<double> windows;
        game.playFrame = [&](const Action& play) {
            play();
            const DrawList& list = game.GetRenderer().Compose(Scene::Current(), 1, Pictures::AsReady);
            windows.push_back(FilledPixels(list) / (game.GetOptions().size.x * game.GetOptions().size.y));
        };
        game.Wait(secondsWatched / 2);
        state.counters["fill"] = Percentile(windows, 0.5);

        game.playFrame = [&](const Action& play) {
            play();
            game.GetDirector().Draw();
        };
        const double before = ProcessMilliseconds();
        game.Wait(secondsWatched);
        state.counters["cpu_ms"] = (ProcessMilliseconds() - before) / (secondsWatched * 60);
    }
}

#define RESTING_SCREEN(name, screen) BENCHMARK_CAPTURE(Fill, name, screen)->Iterations(1)->Unit(benchmark::kSecond)
RESTING_SCREEN(menu, "core-menu");
RESTING_SCREEN(first_office, "hub-first-office");
RESTING_SCREEN(factory_office, "hub-factory");
RESTING_SCREEN(workshop, "design-accessories");
RESTING_SCREEN(sale, "sales-run");
RESTING_SCREEN(chart, "management-stock-positions");
RESTING_SCREEN(map, "expansion-map");
RESTING_SCREEN(launch, "expansion-rocket-flight");

void Bare(benchmark::State& state) {
    OffscreenDisplay display(playtest::Options{}.size);
    const DrawList nothing;
    display.Submit(nothing);
    display.Present();
    const double before = ProcessMilliseconds();
    int frames = 0;
    for ([[maybe_unused]] auto frame : state) {
        display.Submit(nothing);
        display.Present();
        ++frames;
    }
    state.counters["cpu_ms"] = (ProcessMilliseconds() - before) / frames;
}
BENCHMARK(Bare)->Iterations(static_cast<int>(secondsWatched * 60))->Unit(benchmark::kMillisecond);

/// Milliseconds of work between Continue and the office's first finished frame.
void EnteringTheGame(benchmark::State& state) {
    playtest::Session game;
    game.Do("stage empire\nrestart\nwait-for continue");
    game.GetDirector().DrawWithAllPictures();
    for ([[maybe_unused]] auto once : state) {
        game.Do("continue");
        game.GetDirector().DrawWithAllPictures();
    }
}
BENCHMARK(EnteringTheGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// `speed`: times real time, with as many models in the history as the argument says.
void UndrawnPlay(benchmark::State& state) {
    playtest::Session game;
    game.Do("stage empire");
    Record().createdBikesIndex = static_cast<int>(state.range(0));
    for (int model = 0; model < state.range(0); ++model)
        Record().arrayBikeName[model] = "Model " + std::to_string(model);
    for ([[maybe_unused]] auto minute : state) game.Wait(60);
    state.counters["speed"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(UndrawnPlay)
    ->ArgName("models")
    ->Arg(0)
    ->Arg(999)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm::bench
