#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Services.h"

namespace wm {

/// The game's window on SDL's offscreen driver, 640 by 360 pixels, with a director of an empty scene on it, or of the
/// scenes given: a test hands it SDL's own events.
struct OffscreenWindow {
    explicit OffscreenWindow(std::vector<Director::SceneRecipe> scenes = {{"empty", [] {}}})
        : director(std::move(scenes), renderer) {}

    struct Driver {
        Driver() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    } driver;
    Services services{{.simulated = true}};
    SdlWindow window{"", 640, 360};
    Renderer renderer{window};
    Director director;
};

}  // namespace wm
