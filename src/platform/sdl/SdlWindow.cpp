#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"

namespace wm {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_DOWN, Key::Down}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

/// Left to itself, SDL on a Linux without a display would try every driver and settle for one that shows nothing.
const char* DesktopDriver() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr)
        return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
#endif
    return nullptr;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!Open(DesktopDriver(), title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        throw std::runtime_error(std::string("There is no display to open a window on (") + SDL_GetError() + ")");
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    Measure();
}

void SdlWindow::SetIcon(const Bitmap& icon) {
    if (icon.IsEmpty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
        icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::Measure() {
    int width = 1, height = 1, points = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_GetWindowSize(window_, &points, nullptr);
    pixelSize_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    pixelsPerPoint_ = pixelSize_.x / static_cast<float>(std::max(points, 1));
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

void SdlWindow::PollEvents(Director& director, const Renderer& renderer) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Guarded([&] { Handle(event, director, renderer); });
    // A phone shows its keyboard only while this is on.
    const bool typing = director.GetInput().IsTyping();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlWindow::Handle(const SDL_Event& event, Director& director, const Renderer& renderer) {
    Input& input = director.GetInput();
    auto onCanvas = [&](int x, int y) {
        return renderer.ToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint_);
    };
    switch (event.type) {
        case SDL_QUIT: director.RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, director); break;
        case SDL_MOUSEMOTION:
            // The button was let go where this window heard nothing of it, as outside it when the mouse is not
            // captured: a page held by it would stay off its place.
            if (input.IsDown() && (event.motion.state & SDL_BUTTON_LMASK) == 0) input.Cancel();
            input.Move(onCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            for (const auto& [code, key] : keys) {
                if (code == event.key.keysym.sym) input.PressKey(key);
            }
            break;
        default: break;
    }
}

void SdlWindow::HandleWindowEvent(int what, Director& director) {
    Scene& scene = director.GetScene();
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_DISPLAY_CHANGED) Measure();
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) scene.SetFocused(true);
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release of a press held now goes to the window that took the focus: let go of it here, without a tap.
        director.GetInput().Cancel();
        scene.SetFocused(false);
    }
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(minimised_, minimised) != minimised) scene.SetPaused(minimised);
}

}  // namespace wm
