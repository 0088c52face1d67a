#include "rewards/offers/FreeBackpackTimer.h"

#include "core/record/SaveData.h"
#include "platform/ui/Button.h"
#include "rewards/offers/OffersManager.h"

namespace wm {

void FreeBackpackTimer::Start() {
    After(0.5f, [this] { StartChecking(); });
    if (Record().isLevel2) {
        After(1, [this] { UpdateFreeBackpackBtnStatus(); });
    } else {
        awaitsLevel2_ = true;
    }
}

/// The office shows the button along with its own, so it is kept away until a tap on it would do something.
void FreeBackpackTimer::Update(float) {
    if (!awaitsLevel2_) return;
    Button& button = *OffersManager::Instance->freeBackpackBtn.button;
    awaitsLevel2_ = !Record().isLevel2 && !button.HasAction();
    if (awaitsLevel2_) {
        button.Hide();
    } else if (!button.HasAction()) {
        UpdateFreeBackpackBtnStatus();
    }
}

void FreeBackpackTimer::UpdateFreeBackpackBtnStatus() {
    if (canClaimFreeBackpack) {
        OnReady();
    } else {
        OffersManager::Instance->DeacivateFreeBackpackBtnOnStart();
    }
}

void FreeBackpackTimer::OnReady() { OffersManager::Instance->AcivateFreeBackpackBtn(); }

}  // namespace wm
