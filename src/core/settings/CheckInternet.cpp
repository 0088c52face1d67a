/*
 * Probes `url` in a routine that looks once a frame for the answer, stores that answer in the
 * record and pops up the error message when the device is offline.
 */
#include "core/settings/CheckInternet.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"
#include "platform/services/Reachability.h"

namespace wm {

void CheckInternet::CheckForInternet() {
    // A new check drops the one still waiting, so only the latest goes on to write the flag.
    StopAllRoutines();
    StartRoutine(Probe());
}

Routine CheckInternet::Probe() {
    Reachability().StartProbe(url);
    do {
        co_await NextFrame();
    } while (Reachability().IsProbing());

    Record().isInternetConection = Reachability().IsReachable();
    // Online, the routine ends here without sound or message.
    if (Record().isInternetConection) co_return;
    SoundManager::PlaySound(Sound::LockedBtn);
    internetErrorText->Show();
    internetErrorText->ScaleTo(1, 0.5f).With(Ease::InOutBack).Delay(0.3f);
}

void CheckInternet::CloseErrorMessage() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageOff);
    internetErrorText->ScaleTo(0, 0.3f).With(Ease::InOutBack);
    internetErrorText->Hide();
}

}  // namespace wm
