/*
 * Runs a countdown as a routine that ticks once a second and stores its state at each tick. Begin
 * starts from the seconds set, Continue from those stored. Both lead to End, which SpeedUpTimeAds
 * calls early and which clears the stored keys before it calls the action.
 */
#include "core/general/Timer.h"

#include "core/sound/SoundManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Label.h"

namespace wm {

Timer& Timer::SetDuration(int seconds) {
    Duration = remainigDuration = seconds;
    return *this;
}

Timer& Timer::OnEnd(Action action) {
    onTimerEndAction = std::move(action);
    return *this;
}

void Timer::Begin() {
    savedTime = 0;
    StopAllRoutines();
    StartRoutine(Tick());
}

void Timer::Continue() {
    remainigDuration = Prefs().GetInt(RemainingKey());
    Begin();
}

Routine Timer::Tick() {
    while (remainigDuration > 0) {
        // Shows the old value but leaves the lowered one to be saved: at 90 the label gets 90 and
        // 89 is stored.
        UpdateUI(remainigDuration--);
        savedTime = static_cast<float>(Clock().SecondsSinceStart());
        SaveTimer();
        co_await Seconds(1);
    }
    End();
}

void Timer::End() {
    // Copied before ResetTimer empties the field, and called last, so that the action can set up
    // and begin this same timer again.
    const Action action = onTimerEndAction;
    StopAllRoutines();
    savedTime = 0;
    Prefs().DeleteKey(TimeKey());
    Prefs().DeleteKey(RemainingKey());
    ResetTimer();
    if (action) action();
}

void Timer::ResetTimer() {
    SetDuration(0).OnEnd({});
    UpdateUI(0);
}

void Timer::SaveTimer() {
    Prefs().SetFloat(TimeKey(), savedTime);
    Prefs().SetInt(RemainingKey(), remainigDuration);
}

void Timer::UpdateUI(int seconds) {
    timerText->SetText(MinutesCountdownText(seconds));
    // A reset timer has a Duration of 0, which must not become the divisor; otherwise 45 seconds
    // left of 90 fill half the bar.
    fillImg->SetFill(Duration == 0 ? 0 : static_cast<float>(seconds) / static_cast<float>(Duration));
}

void Timer::SpeedUpTimeAds() {
    SoundManager::PlaySound(Sound::ButtonClick);
    End();
}

}  // namespace wm
