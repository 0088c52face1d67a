#include <benchmark/benchmark.h>

#include "bench/Measuring.h"
#include "core/record/SaveData.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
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

/// Milliseconds of work between Continue and the office's first finished frame.
void EnteringTheGame(benchmark::State& state) {
    playtest::Session game;
    game.Do("stage empire\nrestart\nwait-for continue");
    game.GetDirector().Draw();
    for ([[maybe_unused]] auto once : state) {
        game.Do("continue");
        game.GetDirector().Draw();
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
