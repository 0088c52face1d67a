/*
 * Switches the hub's spark animation off while a panel covers the office and on again afterwards.
 */
#include "management/OfficeCover.h"

#include "office/hub/UIManager.h"
#include "sales/run/MarketingManager.h"

namespace wm {

void SetOfficeCovered(bool covered) {
    // This skips the switch back on as well, so a panel closed during a sale leaves the sparks as
    // they are.
    if (MarketingManager::Instance->isSelling) return;
    if (covered) {
        UIManager::Instance->SparksAnimOff();
    } else {
        UIManager::Instance->SparksAnimOn();
    }
}

}  // namespace wm
