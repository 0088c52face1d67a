#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Counts whole seconds down on two labels and a draining fill: `timer.SetDuration(90).Begin()`.
class ResearchTimer : public Component {
public:
    Field<Graphic> fillImage{"fillImage"};
    Field<Label> timerText{"timerText"}, timerText2{"timerText2"};
    int Duration = 0;
    int remainingDuration = 0;

    ResearchTimer& SetDuration(int seconds);
    void Begin();
    void End();
    void ResetTimer();
    void UpdateUI(int seconds);

private:
    void OnCreated() override { ResetTimer(); }
    Routine CountDown();
};

}  // namespace wm
