/*
 * Runs one shop list of the rocket lab, for skins or for fonts as chosen at construction. The page
 * in view is tried on the lab's rocket; an unlocked item also becomes the model's selection, while
 * a locked one shows its lock, price and buy button. Buying unlocks the item, saves it and
 * refreshes the same page, which then takes the unlocked path and selects it. The selections live
 * in the lab model, so each list can draw its own page together with the other list's choice.
 */
#include "expansion/lab/RocketSkeenFontUpdater.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/finance/InfoPanel.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace wm {

LiveryData& RocketSkeenFontUpdater::Livery() const {
    return wares_ == Wares::Skins ? LabModel().skeenData : LabModel().fontData;
}

// Only this list's ware follows the page; the other keeps its selected index. Skin page 3 with
// font 1 selected draws skin 3 with font 1, and the selection itself is not touched.
void RocketSkeenFontUpdater::TryOn(int page) const {
    const RocketIndex& model = LabModel();
    rocketLabManager->lab.drawMyProductionRocket->SetPictures(
        rocketLabManager->avatarSprites.rocketMainIndex.at(upgradeItemsSystem->rocketIndex),
        wares_ == Wares::Skins ? page : model.skeenData.selectedItemIndex,
        wares_ == Wares::Fonts ? page : model.fontData.selectedItemIndex);
}

void RocketSkeenFontUpdater::UpdateItemsUI() { UpdateItemsUI(list->Page()); }

void RocketSkeenFontUpdater::UpdateItemsUI(int page) {
    // A hidden list must do nothing, because skins and fonts share the lab's rocket and its next
    // button.
    if (!IsShown()) return;
    RocketLab& lab = rocketLabManager->lab;
    // This is a copy for reading; changes have to go through Livery(), which returns a reference
    // into the model.
    const SkeenFontData item = Livery().skeenFontData.at(page);
    TryOn(page);
    SoundManager::PlaySound(item.isUnlocked ? Sound::ButtonClick2 : Sound::LockedBtn);
    lock_img->SetVisible(!item.isUnlocked);
    buyBtn->SetVisible(!item.isUnlocked);
    if (item.isUnlocked) {
        Livery().selectedItemIndex = page;
        lab.LeadNextTo([this, &lab] { wares_ == Wares::Skins ? lab.Fonts() : lab.ColorPanelOn(); });
    } else {
        lab.LeadNextTo([&lab] { lab.WarningMessageOn(); }, true);
        price_txt->SetText(FormatNumber(static_cast<float>(item.skeenFontPrices.itemPrice)));
        buyBtn->onTap.Replace([this] { BuyItem(); });
    }
    upgradeItemsSystem->ChanceSliderValue(upgradeItemsSystem->rocketIndex);
}

void RocketSkeenFontUpdater::BuyItem() {
    SoundManager::PlaySound(Sound::ButtonClick);
    const int page = list->Page();
    const auto price = static_cast<float>(Livery().skeenFontData.at(page).skeenFontPrices.itemPrice);
    if (!charge_.Afford(price)) return;
    SoundManager::PlaySound(Sound::OkButton);
    // The price is counted off over three seconds, but the unlock and the save below do not wait
    // for it.
    charge_.Start({.seconds = 3, .coins = -price, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    Livery().skeenFontData.at(page).isUnlocked = true;
    rocketSaveLoadData->SaveRocketData();
    UpdateItemsUI();
}

std::string RocketSkeenFontUpdater::FormatNumber(float num) { return Compact(num); }

}  // namespace wm
