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
    /// Throws when there is no display.
    SdlWindow(const std::string& title, int width, int height);

    void SetIcon(const Bitmap& icon);
    /// Hands everything that has happened since the last frame to the game.
    void PollEvents(Director& director, const Renderer& renderer);
    bool IsMinimised() const { return minimised_; }
    /// The finger on the glass lets go without a tap, as when a call or a swipe from the edge takes the touch.
    void CancelTouch(Input& input);

    Vec2 PixelSize() const override { return pixelSize_; }
    void Present() override;

protected:
    bool HasScreen() const override { return true; }
    bool ScreenWasRemade() override;

private:
    void Handle(const SDL_Event& event, Director& director, const Renderer& renderer);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Input& input, const Renderer& renderer);
    void HandleWindowEvent(int what, Director& director);
    void Measure();

    Vec2 pixelSize_;
    float pixelsPerPoint_ = 1;
    bool minimised_ = false;
    /// The finger that plays, while one is down.
    std::optional<std::int64_t> finger_;
    /// Where the window keeps its frame in its own buffer: that buffer's size, asked of EGL, and as it was last.
    std::function<std::optional<std::pair<int, int>>()> bufferSize_;
    std::pair<int, int> bufferWas_;
};

}  // namespace wm
