/*
 * Makes the candidate on the picker's current page the only chosen secretary and copies that
 * secretary's fee and salary for later use. Exactly 60,000 coins is enough; a page without a
 * candidate changes no choice and only refreshes the info panel.
 */
#include "management/staff/SecretaryShop.h"

#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "office/finance/InfoPanel.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/Secretaries.h"
#include "platform/ui/ScrollView.h"

namespace wm {

void SecretaryShop::SecretaryOnOff() {
    const int page = PagedScrollList::index;
    if (Record().coinsCost < coinsNeeded) {
        SoundManager::PlaySound(Sound::LockedBtn);
    } else if (family::isSecretary.Has(page)) {
        SoundManager::PlaySound(Sound::OkButton);
        family::isSecretary.SetOnly(page);
        contractFee = ChosenSecretary()->contractFee;
        secretarySalary = ChosenSecretary()->salary;
        Dialogues::Instance->SecretaryUpdate();
    }
    InfoPanel::Instance->UpdateInfoUI();
}

}  // namespace wm
