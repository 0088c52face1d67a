/*
 * Runs a countdown that redraws two labels and a fill each second, then resets itself and plays a
 * sound.
 */
#include "design/research/ResearchTimer.h"

#include "core/sound/SoundManager.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

ResearchTimer& ResearchTimer::SetDuration(int seconds) {
    Duration = remainingDuration = seconds;
    return *this;
}

void ResearchTimer::Begin() {
    // Without this, a second Begin would leave two routines lowering the same counter.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine ResearchTimer::CountDown() {
    while (remainingDuration > 0) {
        UpdateUI(remainingDuration--);
        co_await Seconds(1);
    }
    End();
}

void ResearchTimer::End() {
    ResetTimer();
    SoundManager::PlaySound(Sound::OkButton);
}

void ResearchTimer::ResetTimer() { SetDuration(0).UpdateUI(0); }

void ResearchTimer::UpdateUI(int seconds) {
    const std::string time = Padded(seconds / 60) + ":" + Padded(seconds % 60);
    timerText->SetText(time);
    timerText2->SetText(time);
    // With Duration 90, 90 gives 89/89, full, and 1 gives 0. Duration 0 would give -1/-1, also
    // full.
    fillImage->SetFill(Duration > 1 ? static_cast<float>(seconds - 1) / static_cast<float>(Duration - 1) : 0);
}

}  // namespace wm
