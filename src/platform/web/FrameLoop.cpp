#include "platform/services/FrameLoop.h"

#include <emscripten.h>

#include <chrono>

namespace wm {
namespace {

using Now = std::chrono::steady_clock;

struct Frames {
    std::function<bool(float)> frame;
    Now::time_point last = Now::now();
};

void PlayOne(void* context) {
    Frames& frames = *static_cast<Frames*>(context);
    const Now::time_point now = Now::now();
    const float seconds = std::chrono::duration<float>(now - frames.last).count();
    frames.last = now;
    if (!frames.frame(seconds)) emscripten_cancel_main_loop();
}

}  // namespace

void RunFrames(const std::function<bool(float seconds)>& frame) {
    // Kept for as long as the page is open: the caller's stack is left as it is, but never returns to.
    static Frames frames;
    frames.frame = frame;
    emscripten_set_main_loop_arg(PlayOne, &frames, 0, true);
}

}  // namespace wm
