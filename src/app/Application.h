#pragma once

#include <string>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Services.h"

namespace wm {

/// Opens the game's window and shows its first, empty frame. Throws when there is no display.
class GameWindow : public SdlWindow {
public:
    /// `hidden`: until it is given its place.
    explicit GameWindow(bool hidden = false);
};

/// The game in its window, on the real clock.
class Application {
public:
    /// Throws, naming the file, when the game's fonts or pictures are not beside it.
    Application(SdlWindow& window, std::string dataFolder);

    /// Puts the window where the player left it, or opens it at its largest, and shows it; from then on its place is
    /// kept in the preferences.
    void PlaceWindow(bool fullScreen);
    /// Until the player quits.
    void Run();
    void PlayFrame(float seconds);
    bool IsWaitingForPictures() const { return director_.IsWaitingForPictures(); }

private:
    SdlWindow& window_;
    Services services_;
    Renderer renderer_;
    Director director_;
    bool keepsPlace_ = false;
    bool drawn_ = false;
    SdlWindow::Place place_;
    int framesInPlace_ = 0;

    void KeepPlace(bool now);
};

}  // namespace wm
