#include "app/Application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/Scenes.h"
#include "platform/Portable.h"
#include "platform/draw/Art.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/Files.h"
#include "platform/services/FrameLoop.h"
#include "platform/services/Page.h"
#include "platform/services/Preferences.h"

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

/// The window's place is written once it has stayed put this long, so that dragging it writes nothing.
constexpr int framesToSettle = 30;

constexpr const char* placeKeys[] = {"WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowFullScreen"};

}  // namespace

GameWindow::GameWindow(bool hidden) : SdlWindow("Wattmoor", 1280, 720, hidden) {
    Submit({});
    Present();
}

Application::Application(SdlWindow& window, std::string dataFolder)
    : window_(WithIcon(window)),
      services_({.dataFolder = std::move(dataFolder), .audioDevice = OpenSdlAudio()}),
      renderer_(window),
      director_(GameScenes(), renderer_) {}

void Application::PlaceWindow(bool fullScreen) {
    SdlWindow::Place place = window_.FirstPlace();
    if (ranges::all_of(placeKeys, [](const char* key) { return Prefs().Holds<int>(key); })) {
        place = {Prefs().GetInt(placeKeys[0]), Prefs().GetInt(placeKeys[1]), Prefs().GetInt(placeKeys[2]),
            Prefs().GetInt(placeKeys[3]), Prefs().GetInt(placeKeys[4]) == 1};
    }
    place.fullScreen = place.fullScreen || fullScreen;
    window_.MoveTo(place);
    place_ = window_.GetPlace();
    // A page has no place of its own to keep.
    keepsPlace_ = !page::isBrowser;
}

void Application::KeepPlace(bool now) {
    if (!keepsPlace_) return;
    const SdlWindow::Place place = window_.GetPlace();
    framesInPlace_ = place == std::exchange(place_, place) ? framesInPlace_ + 1 : 0;
    if (framesInPlace_ != framesToSettle && !now) return;
    const int values[] = {place.x, place.y, place.width, place.height, place.fullScreen ? 1 : 0};
    for (std::size_t key = 0; key < std::size(placeKeys); ++key) Prefs().SetInt(placeKeys[key], values[key]);
    Prefs().Save();
}

void Application::PlayFrame(float seconds) {
    services_.BeginFrame(seconds);
    window_.PollEvents(director_, renderer_);
    KeepPlace(false);
    director_.Step(seconds);
    services_.EndFrame();
    if (window_.IsMinimised()) return;
    director_.Draw();
    if (!director_.IsWaitingForPictures() && !std::exchange(drawn_, true)) page::FirstFrameShown();
}

void Application::Run() {
    // In a browser the page hands on a lifted finger at once, between frames, as the next frame's start would.
    page::HearBetweenFrames([this] {
        if (!director_.IsQuitRequested()) window_.PollEvents(director_, renderer_);
    });
    RunFrames([this](float seconds) {
        if (director_.IsQuitRequested()) return false;
        PlayFrame(std::min(seconds, longestFrame));
        return true;
    });
    page::HearBetweenFrames({});
    KeepPlace(true);
    director_.Close();
}

}  // namespace wm
