/*
 * Opens and closes the rename panel and carries out a paid change of name. Opening fills the
 * fields from the save record. Confirming changes the record first and then saves it, and a failed
 * save puts both the name and the hearts back.
 */
#include "core/settings/ChangeNamePanelOnOff.h"

#include <utility>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/record/SerializationManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/NameLabels.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/services/Preferences.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

/// The confirm button comes with the first edit, so that no one pays for the name they have.
void Offer(TextField& field, Node& confirmButton, const NullableString& name, bool isFounded) {
    // Set silently, so that filling the field does not count as an edit and bring up the confirm
    // button.
    field.SetTextSilently(isFounded ? name.Text() : "");
    field.SetUsable(isFounded);
    confirmButton.Hide();
}

}  // namespace

void ChangeNamePanelOnOff::NamePanelOn() {
    SoundManager::PlaySound(Sound::Yes);
    // Cancels the delayed hide left by a recent NamePanelOff, which would otherwise make the
    // reopened panel vanish.
    StopAllRoutines();
    changeNamePanel->Show();
    changeNamePanel->MoveYTo(panelIn, 1).With(Ease::InOutSine);

    const SaveData& record = Record();
    Offer(*companyName, *inputCompanyBtn, record.savedCompanyName, true);
    Offer(*chargerName, *inputChargerBtn, record.chargerCompanyName, record.isChargerCompanyName);
    Offer(*sharingName, *inputSharingBtn, record.sharingCompanyName, record.isSharingCompanyName);
    chargerCircleEffect->SetVisible(record.isChargerCompanyName);
    sharingCircleEffect->SetVisible(record.isSharingCompanyName);
}

void ChangeNamePanelOnOff::NamePanelOff() {
    SoundManager::PlaySound(Sound::MenuOut);
    changeNamePanel->MoveYTo(panelOut, 1).With(Ease::InOutSine);
    // The slide takes 1 second, so hiding at 1.1 lets it finish first.
    After(1.1f, [this] { changeNamePanel->Hide(); });
}

void ChangeNamePanelOnOff::ChangeCompanyName() { Rename(Record().savedCompanyName, *companyName, *inputCompanyBtn); }

void ChangeNamePanelOnOff::ChangeChargerName() { Rename(Record().chargerCompanyName, *chargerName, *inputChargerBtn); }

void ChangeNamePanelOnOff::ChangeSharingName() { Rename(Record().sharingCompanyName, *sharingName, *inputSharingBtn); }

void ChangeNamePanelOnOff::Rename(NullableString& name, const TextField& field, Node& confirmButton) {
    SoundManager::PlaySound(Sound::ButtonClick);
    if (!Game::Instance->HasEnoughHearts(heartPrice)) {
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
        return;
    }

    SaveData& record = Record();
    // The record must hold the new name and the lower heart count before OnSaveGame runs, so the
    // old values are kept aside for the way back.
    const NullableString oldName = std::exchange(name, field.GetText());
    const float oldHearts = std::exchange(record.heartAmount, record.heartAmount - heartPrice);
    if (!Game::Instance->OnSaveGame()) {
        name = oldName;
        record.heartAmount = oldHearts;
        return;
    }
    // Only now is there a file of that name to continue from.
    if (&name == &record.savedCompanyName) {
        // The comparison above is by address, so it holds only for a name that lies in the record
        // itself, as the three callers pass it.
        Prefs().SetString(savedLevelKey, name.Text());
        Prefs().Save();
    }

    confirmButton.Hide();
    CompanyNameLabel::RefreshAll();
    Game::Instance->UpdateUI();
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
}

}  // namespace wm
