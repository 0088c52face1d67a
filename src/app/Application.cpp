#include "app/Application.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/Scenes.h"
#include "platform/draw/Art.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/Files.h"

namespace wm {
namespace {

using Now = std::chrono::steady_clock;

constexpr Now::duration frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float longestFrame = 0.25f;

/// Also makes sure, before any scene asks, that the assets are there at all.
SdlWindow& WithIcon(SdlWindow& window) {
    for (int font = 0; font < fontCount; ++font) GlyphAdvance(static_cast<Font>(font), ' ');
    const std::string file = Art::Named("icons/app").File();
    const auto svg = ReadFile(file);
    if (!svg) throw std::runtime_error("The picture " + file + " is missing");
    window.SetIcon(RasteriseSvg(*svg, 128, 128));
    return window;
}

}  // namespace

GameWindow::GameWindow() : SdlWindow("Wattmoor", 1280, 720) {
    Submit({});
    Present();
}

Application::Application(SdlWindow& window, std::string dataFolder)
    : window_(WithIcon(window)),
      services_({.dataFolder = std::move(dataFolder), .audioDevice = OpenSdlAudio()}),
      renderer_(window),
      director_(GameScenes(), renderer_) {}

void Application::PlayFrame(float seconds) {
    services_.BeginFrame(seconds);
    window_.PollEvents(director_, renderer_);
    director_.Step(seconds);
    services_.EndFrame();
    if (!window_.IsMinimised()) director_.Draw();
}

void Application::Run() {
    Now::time_point last = Now::now(), due = last;
    while (!director_.IsQuitRequested()) {
        const Now::time_point now = Now::now();
        PlayFrame(std::min(std::chrono::duration<float>(now - last).count(), longestFrame));
        last = now;
        // Frames keep their beat through small delays, but do not hurry to make up for long ones.
        due = std::max(due + frameLength, now + frameLength / 2);
        std::this_thread::sleep_until(due);
    }
    director_.Close();
}

}  // namespace wm
