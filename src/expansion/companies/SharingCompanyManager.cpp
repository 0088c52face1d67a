/*
 * Moves unsold bikes into the sharing fleet for coins and derives the branches from the fleet's
 * size. IntegrateBikes changes the record at once, while the till books the coins over its
 * count-up and calls ShowBranches afterwards. CountBranches must run before ShowBranches, because
 * the second compares the new count with the one the first set aside.
 */
#include "expansion/companies/SharingCompanyManager.h"

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "expansion/companies/CompanyRules.h"
#include "expansion/map/MapPins.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

SharingCompanyManager::SharingCompanyManager()
    : CompanyManager({"Company_SharingTitle", &SaveData::sharingCompanyName, &SaveData::isSharingCompanyName}) {}

void SharingCompanyManager::ShowFigures() {
    const SaveData& record = Record();
    companyNameToken->SetText(Phrase("Company_Fleet").With("company", record.savedCompanyName.Text()));
    myFleetText->SetText(Grouped(record.myFleetAmount));
    myBranchesText->SetText(Grouped(record.allSharingBranchesAmount));
    unsoldBikesText->SetText(Grouped(FloorToInt(record.unSoldBikesAmount)));
    integrateBtnAmountText->SetText(Grouped(TransferableBikes()));
}

void SharingCompanyManager::SellCompany() {
    // Bikes not yet moved into the fleet stay in the record, as do the company's other fields
    // beyond those listed here.
    Sell([] {
        SaveData& record = Record();
        record.panelSharingsAmount = 0;
        record.newSharingBranches = 0;
        record.myFleetAmount = 0;
        record.allSharingBranchesAmount = 0;
        sharingPins.RemoveAll();
        family::zonaB.Fill(false);
    });
    if (isDataOpen) UnsoldPanelOnOff();
}

void SharingCompanyManager::SharingUpdate() {
    myFleetText->SetText(Grouped(Record().myFleetAmount));
    MyBranchesUpdate();
}

void SharingCompanyManager::MyBranchesUpdate() {
    CountBranches();
    ShowBranches();
}

void SharingCompanyManager::CountBranches() {
    SaveData& record = Record();
    // Keeps the old count, so that ShowBranches can tell whether branches were added.
    myBranchesAmount = record.allSharingBranchesAmount;
    if (record.myFleetAmount >= company::bikesPerBranch)
        record.allSharingBranchesAmount = record.myFleetAmount / company::bikesPerBranch;
}

void SharingCompanyManager::ShowBranches() {
    const SaveData& record = Record();
    SoundManager::PlaySound(Sound::OkButton);
    // Too small a fleet gets the sound but no redraw and no save.
    if (record.myFleetAmount < company::bikesPerBranch) return;
    myBranchesText->SetText(Grouped(record.allSharingBranchesAmount));
    if (record.allSharingBranchesAmount > myBranchesAmount) Dialogues::Instance->SetupObjectOnTheMapOn();
    Game::Instance->OnSaveGame();
}

float SharingCompanyManager::AvailibleUnsoldBikes(float unsold) const {
    return company::AffordableBikes(unsold, Record().coinsCost);
}

int SharingCompanyManager::TransferableBikes() const {
    // With 1,150,500 coins, 100,000 stay behind and the rest pays for 1,050.5 bikes, so at most
    // 1,050 move.
    return FloorToInt(AvailibleUnsoldBikes(Record().unSoldBikesAmount));
}

void SharingCompanyManager::IntegrateBikes() {
    SaveData& record = Record();
    // Drops a drawer timer left from an earlier press, so that it cannot toggle the drawer a
    // second time.
    StopAllRoutines();
    After(0.5f, [this] {
        if (isDataOpen) UnsoldPanelOnOff();
    });
    // Written as a negated comparison, so that NaN is turned away too.
    if (!Exists() || !(record.unSoldBikesAmount > 0)) return SoundManager::PlaySound(Sound::LockedBtn);

    SoundManager::PlaySound(Sound::ButtonClick);
    // Comes before TransferableBikes, which reads the coins, so that an earlier charge is settled
    // first.
    CompanyTill::Instance->countUp.Finish();
    const int bikes = TransferableBikes();
    currentUnsoldBikes = static_cast<float>(bikes);
    CompanyTill::Instance->Charge(
        isIntegrateOn, -company::coinsPerFleetBike * currentUnsoldBikes, 0, [this] { ShowBranches(); });
    // Stops at the largest value instead of overflowing.
    record.myFleetAmount = SaturatingAdd(record.myFleetAmount, bikes);
    record.unSoldBikesAmount -= currentUnsoldBikes;
    record.newSharingBranches = company::WaitingBranches(record.newSharingBranches, bikes);
    // With the bikes, so that the branches they make are never saved apart from them.
    CountBranches();
    ShowFigures();
    // ShowFigures has just worked this out from coins the count-up may not have lowered yet, so
    // its number is replaced.
    integrateBtnAmountText->SetText("0");
    SaveAndCelebrate();
}

void SharingCompanyManager::UnsoldPanelOnOff() {
    isDataOpen = !isDataOpen;
    SoundManager::PlaySound(isDataOpen ? Sound::Yes : Sound::MenuOut);
    unsoldPanel->MoveYTo(isDataOpen ? drawerUpY : drawerDownY, 1).With(Ease::InOutBack);
    // Drawn on opening, since the coins and the unsold bikes may have changed while the drawer was
    // down.
    if (isDataOpen) ShowFigures();
}

}  // namespace wm
