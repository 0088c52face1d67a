/*
 * Keeps a cooldown as two stored preferences, a start time and a length in hours, and works out
 * the rest from the clock. Restarting, continuing and reducing all lead to StartChecking, whose
 * routine tests for expiry and redraws the text every second. Expiry leads to StopTimer, which
 * wipes both entries and fires TimerFinished.
 */
#include "core/timers/TimerCooldown.h"

#include "core/sound/SoundManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr double secondsPerHour = 3600;

double HoursSince(TimeStamp start) { return Clock().UtcNow().SecondsSince(start) / secondsPerHour; }

}  // namespace

void TimerCooldown::RestartTimer(float hours) {
    // The start is stored first, since the checks that ReduceTimer begins read it.
    StartTime().SetToNow();
    ReduceTimer(hours);
}

void TimerCooldown::ContinueTimer() {
    duration = Prefs().GetFloat(DurationKey());
    StartChecking();
}

void TimerCooldown::ReduceTimer(float hours) {
    duration = hours;
    Prefs().SetFloat(DurationKey(), hours);
    Prefs().Save();
    StartChecking();
}

void TimerCooldown::SpeedUpTimeAds() {
    SoundManager::PlaySound(Sound::ButtonClick);
    // This is 36 seconds from the start, not from now, so an older cooldown ends at the next
    // check.
    ReduceTimer(0.01f);
}

void TimerCooldown::ReduceTimeAfterAdsReward() {
    const float shortened = duration * 0.35f;
    const auto start = StartTime().Get();
    // 8 hours shrink to 2.8: after 2 hours 0.8 remain, while after 3 the tiny length ends the wait
    // at the next check.
    ReduceTimer(start && HoursSince(*start) < shortened ? shortened : 0.001f);
}

void TimerCooldown::CheckTimer() {
    if (!StartTime().Get()) StopTimer();
}

void TimerCooldown::StopTimer() {
    StartTime().Set(std::nullopt);
    Prefs().DeleteKey(DurationKey());
    StopAllRoutines();
    // This comes last so that a listener may call RestartTimer without the clean-up wiping the new
    // cooldown.
    TimerFinished();
}

void TimerCooldown::StartChecking() {
    StopRoutine(check_);
    check_ = StartRoutine(CheckEverySecond());
}

Routine TimerCooldown::CheckEverySecond() {
    while (true) {
        UpdateRewardsTimerState();
        UpdateTimerUI();
        co_await Seconds(1);
    }
}

void TimerCooldown::UpdateRewardsTimerState() {
    const auto start = StartTime().Get();
    canUpdateUI = start && HoursSince(*start) < duration;
    if (start && !canUpdateUI) StopTimer();
}

void TimerCooldown::UpdateTimerUI() {
    const auto start = StartTime().Get();
    if (!canUpdateUI || !start) return;
    const double secondsLeft = start->PlusHours(duration).SecondsSince(Clock().UtcNow());
    // Past a day the hours go on counting: 26 hours left read 26:00:00.
    timeText->SetText(CountdownText(secondsLeft));
}

StoredStamp TimerCooldown::StartTime() const { return StoredStamp("StartDateTime_" + std::to_string(index)); }

std::string TimerCooldown::DurationKey() const { return "TimeDuration_" + std::to_string(index); }

}  // namespace wm
