#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_egl.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/Page.h"
#include "platform/ui/Input.h"

namespace wm {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_DOWN, Key::Down}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

/// In points, the least that the canvas is drawn in.
constexpr std::pair<int, int> smallest{480, 270};
/// Of the desktop's width and height, left around a window that opens at its largest.
constexpr float margin = 0.1f;

#if defined(__linux__) && !defined(__ANDROID__)
constexpr bool onLinuxDesktop = true;
#else
constexpr bool onLinuxDesktop = false;
#endif

/// Left to itself, SDL on a Linux without a display would try every driver and settle for one that shows nothing.
const char* DesktopDriver() {
    if (!onLinuxDesktop || SDL_getenv("SDL_VIDEODRIVER") != nullptr) return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
}

bool IsAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

/// A window's buffer can keep its pixels between presents only where SDL makes its GL contexts with EGL, as it does
/// on Linux everywhere but on X11, where it uses GLX unless asked. It must be known: under GLX, SDL still gives
/// functions for EGL's names, which return nonsense.
bool UsesEgl(SDL_Renderer* renderer) {
    return onLinuxDesktop && IsAccelerated(renderer) &&
        (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 ||
            SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE);
}

/// EGL's own types for its functions, which carry its calling convention.
template <class Pointer>
Pointer Egl(const char* name) {
    return reinterpret_cast<Pointer>(SDL_GL_GetProcAddress(name));
}

/// The size of the buffer that the renderer draws on, as EGL has it: the window's as the window system has it now,
/// which a buffer made anew takes on; none when EGL cannot tell. Empty where it cannot be asked.
std::function<std::optional<std::pair<int, int>>()> BufferSize() {
    const auto currentDisplay = Egl<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = Egl<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto querySurface = Egl<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    if (!currentDisplay || !currentSurface || !querySurface) return {};
    return [display = currentDisplay(), surface = currentSurface(EGL_DRAW), querySurface] {
        EGLint width = 0, height = 0;
        if (!querySurface(display, surface, EGL_WIDTH, &width) || !querySurface(display, surface, EGL_HEIGHT, &height))
            return std::optional<std::pair<int, int>>();
        return std::optional(std::pair<int, int>(width, height));
    };
}

/// How old the buffer of the surface that the renderer draws on is; empty where EGL does not tell.
std::function<int()> BufferAge() {
    const auto currentDisplay = Egl<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = Egl<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto querySurface = Egl<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    const auto queryString = Egl<PFNEGLQUERYSTRINGPROC>("eglQueryString");
    if (!currentDisplay || !currentSurface || !querySurface || !queryString) return {};
    const EGLDisplay display = currentDisplay();
    const EGLSurface surface = currentSurface(EGL_DRAW);
    const char* extensions = display != EGL_NO_DISPLAY ? queryString(display, EGL_EXTENSIONS) : nullptr;
    if (surface == EGL_NO_SURFACE || extensions == nullptr) return {};
    // Updating a surface in part answers the same query, but there a buffer whose damage is not set is whole
    // damage, which a tiling GPU need not load: what it held cannot be relied on, so only the plain age will do.
    if (std::string_view(extensions).find("EGL_EXT_buffer_age") == std::string_view::npos) return {};
    return [display, surface, querySurface] {
        constexpr EGLint bufferAge = 0x313D;  // EGL_BUFFER_AGE_EXT
        EGLint age = 0;
        return querySurface(display, surface, bufferAge, &age) ? static_cast<int>(age) : 0;
    };
}

/// Asks the surface that the renderer draws on to keep its pixels when it is presented; true once it does.
bool KeepPixelsOnPresent() {
    const auto currentDisplay = Egl<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = Egl<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto querySurface = Egl<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    const auto chooseConfig = Egl<PFNEGLCHOOSECONFIGPROC>("eglChooseConfig");
    const auto configAttrib = Egl<PFNEGLGETCONFIGATTRIBPROC>("eglGetConfigAttrib");
    const auto surfaceAttrib = Egl<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
    if (!currentDisplay || !currentSurface || !querySurface || !chooseConfig || !configAttrib || !surfaceAttrib)
        return false;
    const EGLDisplay display = currentDisplay();
    const EGLSurface surface = currentSurface(EGL_DRAW);
    EGLint id = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || !querySurface(display, surface, EGL_CONFIG_ID, &id))
        return false;
    const EGLint byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config{};
    EGLint found = 0, types = 0, behaviour = 0;
    if (!chooseConfig(display, byId, &config, 1, &found) || found != 1 ||
        !configAttrib(display, config, EGL_SURFACE_TYPE, &types))
        return false;
    // A pixel buffer, which SDL's offscreen driver draws on, is never swapped: it keeps its pixels as it is.
    if ((types & (EGL_WINDOW_BIT | EGL_PIXMAP_BIT)) == 0) return true;
    // Only a surface whose configuration allows it may be asked.
    if ((types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) return false;
    return surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
        querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool hidden) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto open = [&] {
        return Open(DesktopDriver(), title.c_str(), width, height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? unsigned{SDL_WINDOW_HIDDEN} : 0u));
    };
    if (onLinuxDesktop) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    bool opened = open();
    // Where SDL cannot draw with EGL it settles for its software renderer: then the window opens as it would unasked.
    if (onLinuxDesktop && !(opened && IsAccelerated(renderer_))) {
        Close();
        SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
        opened = open();
    }
    if (!opened) {
        throw std::runtime_error(std::string("There is no display to open a window on (") + SDL_GetError() + ")");
    }
    Measure();
    const bool usesEgl = UsesEgl(renderer_);
    if (usesEgl) bufferAge_ = wm::BufferAge();
    // The page makes its WebGL canvas keep its pixels between frames (platform/web/prelude.js).
    ChooseHowToKeep(bufferAge_ != nullptr, [usesEgl] { return page::isBrowser || (usesEgl && KeepPixelsOnPresent()); });
    if (KeepsFrame() == Keeping::Preserved && usesEgl) {
        bufferSize_ = BufferSize();
        bufferWas_ = bufferSize_().value_or(bufferWas_);
    }
    SDL_SetWindowMinimumSize(window_, smallest.first, smallest.second);
    windowed_ = GetPlace();
}

SdlWindow::Place SdlWindow::FirstPlace() const {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &desktop);
    const float width = std::min(static_cast<float>(desktop.w) * (1 - margin),
        static_cast<float>(desktop.h) * (1 - margin) * Scene::smallestCanvas.x / Scene::smallestCanvas.y);
    const int height =
        std::max(static_cast<int>(width * Scene::smallestCanvas.y / Scene::smallestCanvas.x), smallest.second);
    const int wide = std::max(static_cast<int>(width), smallest.first);
    return {desktop.x + (desktop.w - wide) / 2, desktop.y + (desktop.h - height) / 2, wide, height};
}

void SdlWindow::MoveTo(Place place) {
    if constexpr (page::isBrowser) {
        // The page gives the canvas its size and place, and the browser takes it full screen.
        SDL_ShowWindow(window_);
        return Measure();
    }
    const Place first = FirstPlace();
    // The place was read from a file: no number there may overflow its middle.
    auto middle = [](int from, int size) {
        const long long at = static_cast<long long>(from) + size / 2;
        return static_cast<int>(std::clamp<long long>(at, INT_MIN, INT_MAX));
    };
    const SDL_Point centre{middle(place.x, place.width), middle(place.y, place.height)};
    SDL_Rect desktop{};
    int display = 0;
    for (; display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_GetDisplayUsableBounds(display, &desktop) == 0 && SDL_PointInRect(&centre, &desktop)) break;
    }
    if (display == SDL_GetNumVideoDisplays() || place.width < smallest.first || place.height < smallest.second) {
        place = Place{first.x, first.y, first.width, first.height, place.fullScreen};
    } else {
        place.width = std::min(place.width, desktop.w);
        place.height = std::min(place.height, desktop.h);
        place.x = std::clamp(place.x, desktop.x, desktop.x + desktop.w - place.width);
        place.y = std::clamp(place.y, desktop.y, desktop.y + desktop.h - place.height);
    }
    SDL_SetWindowSize(window_, place.width, place.height);
    SDL_SetWindowPosition(window_, place.x, place.y);
    windowed_ = place;
    // A window that the window system has only just been asked to show may not take full screen yet.
    fullScreenWhenShown_ = place.fullScreen;
    SDL_ShowWindow(window_);
    Measure();
}

SdlWindow::Place SdlWindow::GetPlace() {
    const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!fullScreen && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    windowed_.fullScreen = fullScreen || fullScreenWhenShown_;
    return windowed_;
}

void SdlWindow::SetFullScreen(bool on) {
    // Its place as a window is kept, to go back to.
    if (on) GetPlace();
    fullScreenWhenShown_ = false;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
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
    // The renderer gives the size of its target, which may be the kept frame, not the window's.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_SetRenderTarget(renderer_, target);
    SDL_GetWindowSize(window_, &points, nullptr);
    pixelSize_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    pixelsPerPoint_ = pixelSize_.x / static_cast<float>(std::max(points, 1));
}

bool SdlWindow::ScreenWasRemade() {
    if (!bufferSize_) return false;
    const std::optional<std::pair<int, int>> size = bufferSize_();
    return size && std::exchange(bufferWas_, *size) != *size;
}

void SdlWindow::Present() {
    // The window goes on showing the last frame until there is a new one.
    if (!TakeNewPixels()) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!DrewOnScreen()) {
        // The window's clip is the one it last drew with.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        if (counting_) counts_.windowsFilled += 1;
    }
    SDL_RenderPresent(renderer_);
    Presented();
    if (counting_) ++counts_.presented;
    SDL_SetRenderTarget(renderer_, frame_);
}

void SdlWindow::PollEvents(Director& director, const Renderer& renderer) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Guarded([&] { Handle(event, director, renderer); });
    // A phone shows its keyboard only while this is on.
    const bool typing = director.GetInput().IsTyping();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
        page::ShowKeyboard(typing);
    }
}

void SdlWindow::Handle(const SDL_Event& event, Director& director, const Renderer& renderer) {
    Input& input = director.GetInput();
    // A press aimed at the frame of the scene before would land on a control that the player has not seen yet: it is
    // not heard at all. One held when the scene changed was let go of with the control it held.
    const bool seen = director.IsSceneShown();
    auto onCanvas = [&](int x, int y) {
        return renderer.ToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint_);
    };
    switch (event.type) {
        case SDL_QUIT: director.RequestQuit(); break;
        // The system may end a game in the background without another word.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: director.Settle(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, director); break;
        // Render targets, the kept frame among them, lost their pixels, as a Direct3D renderer's do when reset.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: DrawWholeNextTime(); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, input, renderer, seen); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // The button was let go where this window heard nothing of it, as outside it when the mouse is not
            // captured: a page held by it would stay off its place.
            if (input.IsDown() && (event.motion.state & SDL_BUTTON_LMASK) == 0) input.Cancel();
            input.Move(onCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && seen)
                input.Press(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.Release(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) SetFullScreen(!GetPlace().fullScreen);
            for (const auto& [code, key] : keys) {
                if (code == event.key.keysym.sym) input.PressKey(key);
            }
            break;
        default: break;
    }
}

void SdlWindow::HandleFinger(const SDL_TouchFingerEvent& finger, Input& input, const Renderer& renderer, bool seen) {
    // SDL makes these of the mouse where asked, as the mouse's own events stand for them already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const bool isDown = finger.type == SDL_FINGERDOWN;
    // A touch that the browser cancelled ends in a lift too, which must not tap.
    const bool isCancelled = finger.type == SDL_FINGERUP && page::TakeCancelledTouch(finger.fingerId);
    // Only the first finger on the glass plays; the others, and one let go of when the focus was lost, are not heard.
    if (isDown ? finger_.has_value() : finger_ != finger.fingerId) return;
    const Vec2 at = renderer.ToCanvas(Vec2{finger.x, finger.y} * pixelSize_);
    if (isDown) {
        // Unheard, it is still the finger that plays until it is lifted.
        finger_ = finger.fingerId;
        input.Move(at);
        if (seen) input.Press(at);
    } else if (finger.type == SDL_FINGERMOTION) {
        input.Move(at);
    } else {
        finger_.reset();
        isCancelled ? input.Cancel() : input.Release(at);
    }
}

void SdlWindow::HandleWindowEvent(int what, Director& director) {
    Scene& scene = director.GetScene();
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_DISPLAY_CHANGED) Measure();
    if (what == SDL_WINDOWEVENT_EXPOSED) DrawWholeNextTime();
    if (what == SDL_WINDOWEVENT_SHOWN && std::exchange(fullScreenWhenShown_, false)) SetFullScreen(true);
    if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) director.Settle();
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) scene.SetFocused(true);
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release of a press held now goes to the window that took the focus: let go of it here, without a tap.
        director.GetInput().Cancel();
        finger_.reset();
        scene.SetFocused(false);
    }
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(minimised_, minimised) != minimised) scene.SetPaused(minimised);
}

}  // namespace wm
