#include "rewards/offers/DailyDealsTimer.h"

#include "rewards/offers/OffersManager.h"

namespace wm {

void DailyDealsTimer::Start() {
    After(0.3f, [this] {
        // A wait that ran out while the game was closed brings its new deal through the first check.
        const bool wasWaiting = LastTimeDailyDealsChange.Get().has_value();
        StartChecking();
        if (!wasWaiting) OnReady();
    });
}

void DailyDealsTimer::OnReady() { OffersManager::Instance->SpeenNewGoldCardAfter24Hour(); }

}  // namespace wm
