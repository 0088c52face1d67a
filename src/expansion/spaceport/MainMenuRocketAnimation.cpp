/*
 * Plays a failed launch on timers: LiftOff locks the menu and starts the flight, and RocketBoom
 * ends it 12 seconds later. The menu unlocks at 13 seconds, while the smoke and fire shrink until
 * 21.
 */
#include "expansion/spaceport/MainMenuRocketAnimation.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Button.h"

namespace wm {

void MainMenuRocketAnimation::LiftOff() {
    SetMenuUsable(false);
    padSmoke->Show();
    padFire->Show();
    rocketAnimator->SetFlag("isLiftOff", true);
    After(flightSeconds, [this] { RocketBoom(); });
    After(flightSeconds + 1, [this] { SetMenuUsable(true); });
}

void MainMenuRocketAnimation::RocketBoom() {
    constexpr float clearingSeconds = 9;
    SoundManager::PlaySound(Sound::Explosion);
    rocketExplosion->Show();
    rocketAnimator->SetFlag("isLiftOff", false);
    rocket->SetRotation(0);
    rocket->Hide();
    padSmoke->ScaleTo(0, clearingSeconds);
    padFire->ScaleTo(0, clearingSeconds);
    // Waits as long as the shrinking takes, so the nodes are hidden only once they have reached
    // nothing.
    After(clearingSeconds, [this] {
        rocketExplosion->Hide();
        padSmoke->Hide();
        padFire->Hide();
    });
}

void MainMenuRocketAnimation::SetMenuUsable(bool usable) {
    for (const Ref<Button>& button : allMainMenu_btns) button->SetUsable(usable);
}

}  // namespace wm
