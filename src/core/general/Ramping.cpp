/*
 * Spreads a change over time, one frame per step, for routines such as FadeManager's Fade to
 * await.
 */
#include "core/general/Ramping.h"

#include "platform/scene/Scene.h"

namespace wm {

Routine Ramping(float seconds, std::function<void(float)> apply) {
    float elapsed = 0;
    do {
        // The test keeps a zero duration from dividing 0 by 0 in the first call.
        apply(elapsed > 0 ? elapsed / seconds : 0);
        co_await NextFrame();
        elapsed += Scene::Current().FrameSeconds();
    } while (elapsed <= seconds);
    apply(1);
}

}  // namespace wm
