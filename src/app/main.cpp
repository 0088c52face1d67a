#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <thread>

#include "app/Scenes.h"
#include "platform/draw/Art.h"
#include "platform/draw/Font.h"
#include "platform/draw/Renderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace wm {
namespace {

constexpr const char* usage = R"(Usage: wattmoor [--data-dir DIR]

  --data-dir DIR  keep saves, preferences and pictures in DIR
  --help          show this text
  --version       show the version
)";

constexpr std::chrono::duration<double> frameLength{1.0 / 60};
/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float longestFrame = 0.25f;

/// Fails with the name of what is missing, before a window is opened on nothing.
Bitmap LoadIcon() {
    for (int font = 0; font < fontCount; ++font) GlyphAdvance(static_cast<Font>(font), ' ');
    const std::string file = Art::Named("icons/app").File();
    const auto svg = ReadFile(file);
    if (!svg) throw std::runtime_error("The picture " + file + " is missing");
    return RasteriseSvg(*svg, 128, 128);
}

void Play(std::string dataFolder) {
    const Bitmap icon = LoadIcon();
    SdlWindow window("Wattmoor", 1280, 720);
    window.SetIcon(icon);
    window.Submit({});
    window.Present();

    Services services({.dataFolder = std::move(dataFolder), .audioDevice = OpenSdlAudio()});
    Renderer renderer(window);
    Director director(GameScenes(), renderer);

    using Now = std::chrono::steady_clock;
    auto last = Now::now();
    for (auto due = last + frameLength; !director.IsQuitRequested();
         due = std::max(due, last + frameLength / 2) + frameLength) {
        const auto now = Now::now();
        const float seconds =
            std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), longestFrame);
        services.BeginFrame(seconds);
        window.PollEvents(director, renderer);
        director.Step(seconds);
        services.EndFrame();
        if (!window.IsMinimised()) director.Draw();
        std::this_thread::sleep_until(due);
    }
    director.Close();
}

}  // namespace
}  // namespace wm

int main(int count, char** arguments) {
    std::string dataFolder;
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--data-dir" && index + 1 < count) {
            dataFolder = arguments[++index];
        } else if (argument == "--help" || argument == "--version") {
            fmt::print("{}", argument == "--help" ? wm::usage : "Wattmoor " WATTMOOR_VERSION "\n");
            return 0;
        } else {
            fmt::print(stderr, "wattmoor: cannot understand '{}'\n{}", argument, wm::usage);
            return 2;
        }
    }
    try {
        wm::Play(dataFolder);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "wattmoor: {}\n", failure.what());
        return 1;
    }
}
