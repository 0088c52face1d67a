#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

/// Counts seconds of play down on a label and a bar, and keeps its place in the preferences.
///
///     timer.SetDuration(90).OnEnd([&] { Ring(); }).Begin();
class Timer : public Component {
public:
    Field<Label> timerText{"timerText"};
    Field<Graphic> fillImg{"fillImg"};
    /// Names its preferences.
    int index = 0;
    int Duration = 0;
    int remainigDuration = 0;
    /// The game time of the last tick.
    float savedTime = 0;
    Action onTimerEndAction;

    Timer& SetDuration(int seconds);
    Timer& OnEnd(Action action);
    void Begin();
    /// Goes on from the stored seconds.
    void Continue();
    void End();
    void ResetTimer();
    void SaveTimer();
    void UpdateUI(int seconds);
    void SpeedUpTimeAds();

private:
    void OnHidden() override { onTimerEndAction = {}; }
    Routine Tick();
    std::string TimeKey() const { return "SavedTimer_" + std::to_string(index); }
    std::string RemainingKey() const { return "SavedRemainingDuration_" + std::to_string(index); }
};

}  // namespace wm
