/*
 * Frees the toggles on showing, selects the default partner and locks its toggle, then has
 * ContractManager evaluate the partners.
 */
#include "sales/contracts/ConractUpdater.h"

#include "platform/ui/Button.h"
#include "sales/contracts/ContractManager.h"

namespace wm {

void ConractUpdater::OnShown() {
    for (const Ref<Toggle>& toggle : toggles) toggle->SetUsable(true);
    toggles.at(defaultPartner)->SetOn(true);
    toggles[defaultPartner]->SetUsable(false);
    ContractManager::Instance->ContractPossibilityControl();
}

}  // namespace wm
