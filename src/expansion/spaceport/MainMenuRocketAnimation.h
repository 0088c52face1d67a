#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// The very first thing a new player sees: a rocket that lifts off, and does not get far.
class MainMenuRocketAnimation : public Component {
public:
    static inline Ref<MainMenuRocketAnimation> Instance;

    /// The menu puts its buttons here; they are locked until the rocket is gone.
    std::vector<Ref<Button>> allMainMenu_btns;
    Field<Node> starBase{"starBase"}, padSmoke{"padSmoke"}, padFire{"padFire"}, rocket{"rocket"},
        rocketExplosion{"rocketExplosion"};
    Field<Animator> rocketAnimator{"rocketAnimator"};

    static constexpr float flightSeconds = 12;

    void LiftOff();
    void RocketBoom();

private:
    void SetMenuUsable(bool usable);
};

}  // namespace wm
