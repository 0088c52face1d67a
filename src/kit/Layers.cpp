#include "kit/Layers.h"

#include "platform/scene/Scene.h"

namespace wm {

// Layers lie 100 apart, so nudges of up to 49 never reach the next.
Node& Mount(Layer layer, View screen, int nudge) {
    return Scene::Current().Mount(static_cast<int>(layer) * 100 + nudge, screen.Release());
}

}  // namespace wm
