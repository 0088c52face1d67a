#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wm {

/// The wait of one box in a slot, in whole minutes, and the hearts it would take to end it.
///
///     timer.SetDuration(180, slot).OnChange(redraw).Begin();
class RewardsTimer : public Component {
public:
    Field<Node> smallRewardUI_Parent{"smallRewardUI_Parent"};
    int Duration = 0;
    int buttonIndex = 0;  ///< The slot being counted.
    int remainigDuration = 0;
    int _priceForOpenNow = 0;
    bool isCanUpdateUI = false;
    Action onTimerBeginAction;
    std::function<void(int)> onTimerChangeAction;
    Action onTimerEndAction;

    RewardsTimer& SetDuration(int minutes, int slot);
    RewardsTimer& OnBegin(Action action);
    RewardsTimer& OnChange(std::function<void(int)> action);
    RewardsTimer& OnEnd(Action action);

    void Begin();
    /// Resumes a stored countdown.
    void CheckTimer();
    void End();
    void RestartCountdown();
    void StopCountdown();
    Routine UpdateTimer();
    void UpdateUI(int minutes);
    void UpdateUIAfterTimeReduce();

private:
    struct Pricing {
        int discount;
        int lowest;
    };
    static constexpr Pricing fullPrice{0, 99}, reducedPrice{60, 49};

    void Start() override { CheckTimer(); }
    /// False when no countdown is stored.
    bool Step(Pricing pricing);
    void StepAndDraw(Pricing pricing);
    bool EndIfDue();
    void FindCountedSlot();
};

}  // namespace wm
