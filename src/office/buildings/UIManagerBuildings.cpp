/*
 * Takes a building from offer to celebration. `OfferBuilding` fills the message box and ties its
 * buy button to `BuyBuilding`, which makes the building the company's at once while the price
 * counts down over four seconds. The same box then turns from offer to greeting and closes after
 * three seconds, and half a second later `CelebrateBuilding` starts the effect for the new level.
 */
#include "core/effects/vfxController.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "management/stocks/StockPanelManager.h"
#include "office/buildings/Premises.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/OfficeManners.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Both tables follow the order of `buildings`: index 0 is the office, with `isOfficeBuy` and
// `FxLevel3`. A new building needs an entry in each.
constexpr std::array chargeFlags{
    &UIManager::isOfficeBuy, &UIManager::isMiniFactoryBuy, &UIManager::isMegaFactoryBuy, &UIManager::isGigaFactoryBuy};
constexpr std::array celebrations{
    &vfxController::FxLevel3, &vfxController::FxLevel4, &vfxController::FxLevel5, &vfxController::FxLevel6};

}  // namespace

void UIManager::OfferBuilding(int index) {
    const Building& building = buildings.at(index);
    if (Record().*building.isOwned) return;
    OfficeFactoryMessBoxOn();
    messageOfficeFactoryMainText->SetText(Phrase(building.offerKey));
    officeFactoryPicture->SetPicture(std::string("office/building-") + building.name);
    officeFactoryCoinsText->SetText(Grouped(building.coins));
    officeFactoryHeartsText->SetText(Grouped(building.hearts));
    // The buildings share this button; without the clearing, a tap would also run the purchase of
    // those offered before.
    buyOfficeFactoryBtn->onTap.Clear();
    buyOfficeFactoryBtn->onTap.Add([this, index] { BuyBuilding(index); });
}

void UIManager::BuyBuilding(int index) {
    const Building& building = buildings.at(index);
    // Ownership is set as soon as the purchase goes through, so a second tap during the charge
    // stops here.
    if (Record().*building.isOwned) return;
    if (!buildingCharge_.Afford(building.coins, building.hearts)) return OfficeFactoryMessBoxOff();

    office::Play({Sound::OkButton, Sound::MegafactoryOn});
    MoveInto(building);
    this->*chargeFlags[index] = true;
    // The table holds prices as positive numbers; the charge takes them as negative changes.
    buildingCharge_.Start({
        .seconds = premisesChargeSeconds,
        .coins = -building.coins,
        .hearts = -building.hearts,
        .draw = [this](float counted) { progress = counted; },
        .then =
            [this, index] {
                this->*chargeFlags[index] = false;
                progress = 0;
                InfoPanel::Instance->UpdateInfoUI();
            },
    });
    StockPanelManager::RefreshCapital();
    InfoButtonsManager::Instance->FactoriesUpdate();
    OfficeFactoryGreetingOn();
    SparksAnimOn();
    After(3, [this] { OfficeFactoryMessBoxOff(); });
    After(3.5f, [this, index] { CelebrateBuilding(index); });
}

void UIManager::CelebrateBuilding(int index) {
    const int level = buildings.at(index).level;
    // `MoveInto` has set the level by now, and `isLevelVfx` keeps its effect from playing twice.
    if (!family::isLevel[level] || family::isLevelVfx[level]) return;
    family::isLevelVfx[level] = true;
    (*vfxController::Instance.*celebrations[index])();
    After(4.5f, [] { OpenCloseNewBikePanel::Instance->WellDoneOnOff(); });
}

void UIManager::OfficeFactoryMessBoxOn() {
    SoundManager::PlaySound(Sound::NewsNotification);
    hides_.Show(*messageBoxOfficeFactoryUpdate);
    office::ScaleIn(*messageBoxOfficeFactoryUpdate, 0.5f, 0.5f);
    // An earlier purchase leaves the greeting showing, so the offer's parts are brought back.
    ShowBuildingGreeting(false);
}

void UIManager::OfficeFactoryGreetingOn() { ShowBuildingGreeting(true); }

void UIManager::ShowBuildingGreeting(bool greeting) {
    messageOfficeFactoryMainText->SetVisible(!greeting);
    buyOfficeFactoryBtn->SetVisible(!greeting);
    exitOfficeFactoryBtn->SetVisible(!greeting);
    messageOfficeFactoryGreetingText->SetVisible(greeting);
}

void UIManager::OfficeFactoryMessBoxOff() {
    SoundManager::PlaySound(Sound::MessageOff);
    office::ScaleOut(*messageBoxOfficeFactoryUpdate);
    hides_.HideAfter(0.5f, *messageBoxOfficeFactoryUpdate);
}

}  // namespace wm
