#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// A wait in real hours that goes on while the application is closed. It is checked once a second while shown.
class TimerCooldown : public Component {
public:
    explicit TimerCooldown(int keyIndex = 0) : index(keyIndex) {}

    /// Names its preferences.
    int index;
    /// In hours.
    float duration = 0;
    Field<Label> timeText{"timeText"};
    bool canUpdateUI = false;
    Event<> TimerFinished;

    void RestartTimer(float hours);
    /// Picks a stored cooldown up again.
    void ContinueTimer();
    /// Stops a cooldown that has lost its start time.
    void CheckTimer();
    void StopTimer();
    /// The new length counts from the first start.
    void ReduceTimer(float hours);
    void SpeedUpTimeAds();
    void ReduceTimeAfterAdsReward();

    void UpdateRewardsTimerState();
    void UpdateTimerUI();

    StoredStamp StartTime() const;

private:
    std::string DurationKey() const;
    void StartChecking();
    Routine CheckEverySecond();

    RoutineId check_{};
};

}  // namespace wm
