/*
 * Checks the design's three part tiers against the running contract and shows the result on a
 * sliding panel. ContractControl fills in the demands, the marks and isCanMoveNext, while the
 * other methods slide the panel or cancel the contract.
 */
#include "sales/contracts/ContractDeveloperControl.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sales/contracts/ContractManager.h"
#include "sales/price/Pricing.h"

namespace wm {

void ContractDeveloperControl::ContractControl() {
    if (!Record().isContractOn) return contractPanel->Hide();
    if (!contractPanel->IsVisible()) {
        After(0.5f, [this] {
            // The contract may have ended during the half second of waiting.
            if (!Record().isContractOn) return;
            contractPanel->Show();
            ContractPanelOn();
        });
    }
    const auto partner = RunningPartner(Record());
    if (!partner) return;

    const Partner& terms = partners[*partner];
    ContractManager::ShowDemands(terms, *frames, *batterys, *engines);
    const PartTiers chosen{frameNumber, batteryNumber, engineNumber};
    const std::array marks{chekMarkFrame_img.Get(), chekMarkBattery_img.Get(), chekMarkEngine_img.Get()};
    for (int part = 0; part < ratedPartCount; ++part) {
        // A better part fails as well: against demands of 3, 2, 3 a design of 3, 3, 3 gets a
        // mismatch on the battery and isCanMoveNext stays false.
        const bool matches = chosen[part] == terms.tiers[part];
        marks[part]->SetPicture(chekMarkTextures[matches ? 0 : 1]);
        marks[part]->SetColor(matches ? incomeGreen : lossRed);
    }
    isCanMoveNext = chosen == terms.tiers;
}

void ContractDeveloperControl::Slide(bool open) {
    SoundManager::PlaySound(Sound::OkButton);
    isDataOpen = open;
    contractPanel->MoveYTo(open ? openY : closedY, 0.5f).With(Ease::InOutBack);
    arrowUp->SetVisible(open);
    arrowDown->SetVisible(!open);
}

void ContractDeveloperControl::ContractPanelOn() {
    if (!isDataOpen) Slide(true);
}

void ContractDeveloperControl::ContractPanelOff() {
    if (isDataOpen) Slide(false);
}

void ContractDeveloperControl::DataOnOff() {
    Slide(!isDataOpen);
    // Slide has already flipped the flag, so the extra sound belongs to closing.
    if (!isDataOpen) SoundManager::PlaySound(Sound::MenuOut);
}

void ContractDeveloperControl::CancelContract() {
    // The contract is broken even while the panel is hidden; visibility decides only whether there
    // is a panel to put away.
    if (!ContractManager::WalkAway() || !contractPanel->IsVisible()) return;
    ContractPanelOff();
    After(0.5f, [this] { contractPanel->Hide(); });
    OpenCloseNewBikePanel::Instance->AfterCancelContract();
}

}  // namespace wm
