#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace wm {

/// Two torches that take turns, each for a time drawn from its range of seconds, while `scene` is shown and until
/// `isOver`. Either may be missing.
struct Welding {
    Ref<Node> scene;
    const bool* isOver;
    Ref<Emitter> first, second;
    std::array<float, 2> firstSeconds, secondSeconds;
};

Routine Weld(Welding welding);

}  // namespace wm
