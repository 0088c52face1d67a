#include "platform/services/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace wm {
namespace {

using Now = std::chrono::steady_clock;

constexpr Now::duration frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);

}  // namespace

void RunFrames(const std::function<bool(float seconds)>& frame) {
    Now::time_point last = Now::now(), due = last;
    for (;;) {
        const Now::time_point now = Now::now();
        if (!frame(std::chrono::duration<float>(now - last).count())) return;
        last = now;
        // Frames keep their beat through small delays, but do not hurry to make up for long ones.
        due = std::max(due + frameLength, now + frameLength / 2);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace wm
