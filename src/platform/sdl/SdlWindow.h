#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/SdlDisplay.h"

union SDL_Event;

namespace wm {

class Director;
class Renderer;

/// The game's window on the desktop. The mouse stands for a finger.
class SdlWindow : public SdlDisplay {
public:
    /// Throws when there is no display.
    SdlWindow(const std::string& title, int width, int height);

    void SetIcon(const Bitmap& icon);
    /// Hands everything that has happened since the last frame to the game.
    void PollEvents(Director& director, const Renderer& renderer);
    bool IsMinimised() const { return minimised_; }

    Vec2 PixelSize() const override { return pixelSize_; }
    void Present() override;

protected:
    bool HasScreen() const override { return true; }
    bool ScreenWasRemade() override;

private:
    void Handle(const SDL_Event& event, Director& director, const Renderer& renderer);
    void HandleWindowEvent(int what, Director& director);
    void Measure();

    Vec2 pixelSize_;
    float pixelsPerPoint_ = 1;
    bool minimised_ = false;
    /// Where the window keeps its frame in its own buffer: that buffer's size, asked of EGL, and as it was last.
    std::function<std::optional<std::pair<int, int>>()> bufferSize_;
    std::pair<int, int> bufferWas_;
};

}  // namespace wm
