// Start-up time and memory of whole processes, beside a bare window with the same renderer.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "app/Application.h"
#include "bench/Measuring.h"
#include "platform/services/Files.h"
#include "playtest/Recipes.h"
#include "playtest/Session.h"

namespace wm::bench {
namespace {

constexpr int startsMeasured = 9;

/// Tells the measuring process that a point is reached, and the most megabytes used so far.
void Reached(const char* point) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{} {}\n", point, static_cast<double>(usage.ru_maxrss) / 1024);
    std::fflush(stdout);
}

void OpenWindow(bool withGame) {
    UseProbeDevices();
    GameWindow window;
    window.ReadPixels(0, 0, 1, 1);
    Reached("window");
    if (!withGame) return;
    const std::string folder = CreateTemporaryFolder();
    {
        // Read before the game closes, as the bare window is: closing is no part of starting.
        Application game(window, folder);
        // As the game's loop plays it: the menu is drawn once its pictures are ready.
        for (game.PlayFrame(0); game.IsWaitingForPictures(); game.PlayFrame(0))
            std::this_thread::sleep_for(std::chrono::nanoseconds(1'000'000'000 / 60));
        window.ReadPixels(0, 0, 1, 1);
        Reached("menu");
    }
    DeleteFolder(folder);
}

void Tour() {
    playtest::Session game;
    for (const std::string& screen : playtest::RecipeNames("screen")) {
        game.Do("visit " + screen);
        game.GetDirector().DrawWithAllPictures();
        for (int frame = 0; frame < 8; ++frame) game.GetDirector().Draw();
    }
    Reached("tour");
    game.Do("stage empire");
    for (int minute = 0; minute < 600; ++minute) {
        game.Wait(60);
        game.GetDirector().Draw();
    }
    Reached("later");
}

struct Readings {
    std::vector<double> milliseconds;
    double megabytes = 0;
};

void Probe(const char* name, std::map<std::string, Readings>& readings) {
    const std::string command =
        fmt::format("'{}' --probe {}", std::filesystem::read_symlink("/proc/self/exe").string(), name);
    const Stopwatch watch;
    std::FILE* pipe = popen(command.c_str(), "r");
    char point[32];
    for (double megabytes = 0; std::fscanf(pipe, "%31s %lf", point, &megabytes) == 2;) {
        Readings& reading = readings[fmt::format("{} {}", name, point)];
        reading.milliseconds.push_back(watch.Milliseconds());
        reading.megabytes = megabytes;
    }
    pclose(pipe);
}

void StartUp(benchmark::State& state) {
    std::map<std::string, Readings> readings;
    for ([[maybe_unused]] auto start : state) {
        Probe("bare", readings);
        Probe("game", readings);
    }
    state.counters["bare_ms"] = Percentile(readings["bare window"].milliseconds, 0.5);
    state.counters["first_frame_ms"] = Percentile(readings["game window"].milliseconds, 0.5);
    state.counters["menu_ms"] = Percentile(readings["game menu"].milliseconds, 0.5);
}
BENCHMARK(StartUp)->Iterations(startsMeasured)->Unit(benchmark::kMillisecond);

/// Peaks: a bare window, the menu, after drawing every screen, and ten simulated hours later.
void Memory(benchmark::State& state) {
    std::map<std::string, Readings> readings;
    for ([[maybe_unused]] auto once : state) {
        for (const char* name : {"bare", "game", "tour"}) Probe(name, readings);
    }
    state.counters["bare_MB"] = readings["bare window"].megabytes;
    state.counters["menu_MB"] = readings["game menu"].megabytes;
    state.counters["tour_MB"] = readings["tour tour"].megabytes;
    state.counters["ten_hours_MB"] = readings["tour later"].megabytes;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int RunProbe(std::string_view name) {
    if (name.starts_with("rest ")) return RunRestProbe(name.substr(5));
    if (name.starts_with("open ")) return RunOpeningProbe(name.substr(5));
    name == "tour" ? Tour() : OpenWindow(name == "game");
    return 0;
}

}  // namespace wm::bench
