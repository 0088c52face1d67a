/*
 * Writes the version label at the start and runs the update notice, whose button handlers exist
 * only while it is open.
 */
#include "rewards/services/NewUpdatePopUpUI.h"

#include "core/record/SaveData.h"
#include "core/settings/CheckInternet.h"
#include "platform/services/Opener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

void NewUpdatePopUpUI::Start() {
    versionNumber_txt_2->SetText(versionNumber);
    CheckInternet::Instance->CheckForInternet();
    CheckForUpdates();
}

void NewUpdatePopUpUI::CheckForUpdates() {
    After(0.5f, [this] {
        if (Record().isInternetConection && !isAlreadyCheckedForUpdates) StopAllRoutines();
    });
}

void NewUpdatePopUpUI::ShowPopup() {
    // Clears earlier handlers first, so that showing the notice twice does not leave two on each
    // button and open the link twice.
    HidePopup();
    notNow_btn->onTap.Add([this] { HidePopup(); });
    update_btn->onTap.Add([this] {
        Opener().OpenLink(latestGameData.Url);
        HidePopup();
    });
    versionNumber_txt_1->SetText(latestGameData.Version);
    newUpdatePanel->Show();
}

void NewUpdatePopUpUI::HidePopup() {
    newUpdatePanel->Hide();
    notNow_btn->onTap.Clear();
    update_btn->onTap.Clear();
}

}  // namespace wm
