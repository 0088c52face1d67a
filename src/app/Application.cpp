#include "app/Application.h"

#include <algorithm>
#include <stdexcept>

#include "app/Scenes.h"
#include "platform/draw/Art.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/Files.h"
#include "platform/services/FrameLoop.h"

namespace wm {
namespace {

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
    RunFrames([this](float seconds) {
        if (director_.IsQuitRequested()) return false;
        PlayFrame(std::min(seconds, longestFrame));
        return true;
    });
    director_.Close();
}

}  // namespace wm
