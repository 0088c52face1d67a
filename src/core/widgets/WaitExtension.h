#pragma once

#include "platform/scene/Component.h"

namespace wm {

class WaitExtension {
public:
    /// Runs the action once, on a later frame, unless the owner is hidden or stops its routines first.
    static void Wait(Component& owner, float seconds, Action action) { owner.After(seconds, std::move(action)); }
    static void Wait(Component* owner, float seconds, Action action) { Wait(*owner, seconds, std::move(action)); }
};

}  // namespace wm
