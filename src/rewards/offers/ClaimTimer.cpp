/*
 * Checks a stored stamp every second and writes the result to the derived timer's flag and label.
 * When the wait has run out, it clears the stamp, stops the routines and calls OnReady.
 */
#include "rewards/offers/ClaimTimer.h"

#include "platform/ui/Label.h"

namespace wm {

// The derived members are constructed after this base, so the references may be bound here but not
// yet read.
ClaimTimer::ClaimTimer(const StoredStamp& lastClaim, const float& hours, bool& canClaim, const Ref<Label>& countdown)
    : lastClaim_(lastClaim), hours_(hours), canClaim_(canClaim), countdown_(countdown) {}

void ClaimTimer::Restart() {
    lastClaim_.SetToNow();
    StartChecking();
}

void ClaimTimer::StartChecking() {
    // Without this, a restart would leave two loops checking side by side.
    StopRoutine(checking_);
    checking_ = StartRoutine(KeepChecking());
}

Routine ClaimTimer::KeepChecking() {
    while (true) {
        Check();
        co_await Seconds(1);
    }
}

void ClaimTimer::Check() {
    const std::optional<double> secondsLeft = lastClaim_.SecondsLeft(hours_);
    // No stamp means that no wait is running, so the claim is open.
    canClaim_ = !secondsLeft || *secondsLeft <= 0;
    if (secondsLeft && *secondsLeft < 0) {
        // With the stamp gone, later checks find no wait that has run out, and OnReady is not
        // called again for this one.
        lastClaim_.Set(std::nullopt);
        StopAllRoutines();
        OnReady();
    }
    DrawCountdown();
}

void ClaimTimer::DrawCountdown() {
    if (!canClaim_) countdown_->SetText(CountdownText(lastClaim_.SecondsLeft(hours_).value_or(0)));
}

}  // namespace wm
