#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/SdlDisplay.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace wm {

class Director;
class Input;
class Renderer;

/// The game's window: on the desktop the mouse stands for a finger, on a phone a finger is one.
class SdlWindow : public SdlDisplay {
public:
    /// Where the window lies on the desktop, in points, as it was last when not full screen, and whether it is.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
        bool fullScreen = false;

        bool operator==(const Place&) const = default;
    };

    /// Throws when there is no display. `hidden`: until it is given its place.
    SdlWindow(const std::string& title, int width, int height, bool hidden = false);

    /// The largest window of the canvas's shape that fits the desktop with a margin, in its middle.
    Place FirstPlace() const;
    /// Moves the window there and shows it. A place that no display holds, or that is larger than the display it
    /// lies on, is fitted to that display, or taken for the first place.
    void MoveTo(Place place);
    Place GetPlace();
    void SetFullScreen(bool on);

    void SetIcon(const Bitmap& icon);
    /// Hands everything that has happened since the last frame to the game.
    void PollEvents(Director& director, const Renderer& renderer);
    bool IsMinimised() const { return minimised_; }

    Vec2 PixelSize() const override { return pixelSize_; }
    void Present() override;

protected:
    bool HasScreen() const override { return true; }
    bool ScreenWasRemade() override;
    int BufferAge() override { return bufferAge_ ? bufferAge_() : 0; }

private:
    void Handle(const SDL_Event& event, Director& director, const Renderer& renderer);
    /// `seen`: the player sees the scene that a press would reach.
    void HandleFinger(const SDL_TouchFingerEvent& finger, Input& input, const Renderer& renderer, bool seen);
    void HandleWindowEvent(int what, Director& director);
    void Measure();

    Vec2 pixelSize_;
    float pixelsPerPoint_ = 1;
    Place windowed_;
    bool fullScreenWhenShown_ = false;
    bool minimised_ = false;
    /// The finger that plays, while one is down.
    std::optional<std::int64_t> finger_;
    /// Where the window keeps its frame in its own buffer: that buffer's size, asked of EGL, and as it was last.
    std::function<std::optional<std::pair<int, int>>()> bufferSize_;
    std::pair<int, int> bufferWas_;
    /// Where EGL tells it, how old the window's buffer is.
    std::function<int()> bufferAge_;
};

}  // namespace wm
