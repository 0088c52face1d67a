#pragma once

#include <functional>

#include "platform/scene/Routine.h"

namespace wm {

/// Calls `apply` once a frame with a share that climbs from 0 over `seconds`, and last of all with exactly 1.
Routine Ramping(float seconds, std::function<void(float share)> apply);

}  // namespace wm
