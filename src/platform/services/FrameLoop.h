#pragma once

#include <functional>

namespace wm {

/// Calls `frame` with the seconds since the one before, once a frame, until it returns false. On the desktop the
/// frames keep a beat of sixty a second and this returns when they end. In the browser, which owns the loop, a
/// frame is an animation frame of the page, and this never returns: the page goes on until it is closed.
void RunFrames(const std::function<bool(float seconds)>& frame);

}  // namespace wm
