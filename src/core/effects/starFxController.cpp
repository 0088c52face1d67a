/*
 * Counts down each frame and shows one more star whenever the delay runs out, until the wanted
 * number is lit.
 */
#include "core/effects/starFxController.h"

#include "platform/scene/Director.h"
#include "platform/ui/Input.h"

namespace wm {

void starFxController::Reset() {
    starFX.at(0)->Hide();
    currentEa = 0;
    currentDelay = delay;
    isEnd = false;
}

void starFxController::Update(float seconds) {
    if (Director::Exists() && Director::Current().GetInput().WasPressed(Key::Down)) Reset();
    if (isEnd) return;
    currentDelay -= seconds;
    if (currentDelay > 0) return;
    currentDelay = delay;
    // With three stars, the fourth run-out of the delay ends the show.
    if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
    } else {
        starFX.at(static_cast<std::size_t>(currentEa++))->Show();
    }
}

}  // namespace wm
