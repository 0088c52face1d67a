#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

/// Asks the player, now and then, what they think of the game.
class RateTheGame : public Component {
public:
    static inline Ref<RateTheGame> Instance;
    /// The chances to ask since the application started.
    static inline Global<int> loadCount{0};

    Field<Node> ratePanel{"ratePanel"};

    /// A chance to ask. It is taken from the fifth sale on, once in thirteen, until the player has answered.
    void ShowRatingPanel();
    void ShowRatePanel();
    void HideRate();

    void Rate();
    void Later();
    void Feedback();
    void Discord();
    void PravicyPolicy();
    void DontShowAgain();
};

}  // namespace wm
