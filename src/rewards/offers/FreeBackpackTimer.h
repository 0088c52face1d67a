/*
 * Binds the shared timer to the free box's own stamp, four-hour wait, flag and label, and opens
 * its protected steps to other classes.
 */
#pragma once

#include "rewards/offers/ClaimTimer.h"

namespace wm {

/// The wait between two free boxes.
class FreeBackpackTimer : public ClaimTimer {
public:
    FreeBackpackTimer()
        : ClaimTimer(LastTimeFreeBackpackChange, claimFreeCoolDown, canClaimFreeBackpack, statusFreeBackpack) {}

    Field<Label> statusFreeBackpack{"statusFreeBackpack"};
    bool canClaimFreeBackpack = false;
    float claimFreeCoolDown = 4;  ///< Hours.
    const StoredStamp LastTimeFreeBackpackChange{"LastTimeFreeBackpackChanged"};

    void RestartFreeBackpackTimer() { Restart(); }
    void UpdateFreeBackpackBtnStatus();
    void UpdateFreeBackpackTimerState() { Check(); }
    void UpdateFreeBackpackTimerUI() { DrawCountdown(); }
    // Hands out the endless loop without StartChecking, so running it does not stop a loop that is
    // already going.
    Routine FreeBackpackTimerStateUpdater() { return KeepChecking(); }

private:
    void Start() override;
    void Update(float seconds) override;
    void OnReady() override;

    // Set by Start while isLevel2 is false; as long as it holds, Update keeps hiding the button.
    bool awaitsLevel2_ = false;
};

}  // namespace wm
