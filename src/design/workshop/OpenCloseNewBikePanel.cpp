/*
 * Walks the player through the design of a bike by swapping the visible panel and updating the
 * saved record, the unit cost and the tutorial at each change. Going forward, the frame step leads
 * to parts or straight to colours, then to accessories, price and the share card; the back methods
 * reopen the panel before. A resale enters at the price step with isSellingAgain set, and both
 * ways out of that step branch on this flag. The unit cost has to be summed before OpenPriceStep,
 * which copies it into the record and charges it.
 */
#include "design/workshop/OpenCloseNewBikePanel.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/bike/BikeView.h"
#include "design/colors/ColorPanel.h"
#include "design/frames/Shop.h"
#include "design/parts/ShopFontsType.h"
#include "design/parts/ShopStickersType.h"
#include "design/parts/TechDescription.h"
#include "design/parts/TierCard.h"
#include "design/workshop/BikePartsManager.h"
#include "kit/Motion.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Audio.h"
#include "sales/contracts/ContractDeveloperControl.h"
#include "sales/history/DrawMyBike.h"
#include "sales/history/MyBikesManager.h"
#include "sales/price/SliderPrice.h"

namespace wm {
namespace {

/// From this many sales on, a design starts from the last one's choices.
constexpr int lapOfSavedChoices = 3;
/// From this many on, the secretary no longer questions a price.
constexpr int lapOfFreePricing = 9;

void Click() { SoundManager::PlaySound(Sound::ButtonClick); }

void Click(Sound with) {
    Click();
    SoundManager::PlaySound(with);
}

// Each group must hold exactly 1 in itemSelected. StripBike writes 0 there, so a fresh design
// fails this test until its accessories are picked.
bool AllAccessoriesPicked() {
    return ranges::all_of(allGroups, [](auto group) { return AccessoryPicker::Of(group).itemSelected == 1; });
}

}  // namespace

void OpenCloseNewBikePanel::ShowStep(Node& step) {
    for (Node* panel : {partsTypeBike.Get(), colorPicker.Get(), newBike.Get(), sellSetUpNewBike.Get()}) {
        // The target is left out, so a step that is already open is not hidden and shown again.
        if (panel != &step) panel->Hide();
    }
    const bool isPricing = sellSetUpNewBike == &step;
    newBikeSellingInfo->SetVisible(isPricing);
    // The parts and colours steps show newBikeInfo, the price step shows newBikeSellingInfo, and
    // the accessory step shows neither.
    newBikeInfo->SetVisible(!isPricing && newBike != &step);
    step.Show();
}

void OpenCloseNewBikePanel::StripBike() {
    for (const Ref<Node>& part : avatarParts) part->Hide();
    for (BikePartGroup group : allGroups) AccessoryPicker::Of(group).itemSelected = 0;
    stickersAvatarImage->Hide();
    fontsAvatarImage->Hide();
    bike->SetSticker(0);
    bike->RemoveLogo();
}

void OpenCloseNewBikePanel::FrameScrollToFrameType() {
    Click();
    // SellSetUpToShare and SwichSellSetUpToNewBike branch on this flag, so one left over from a
    // resale would send a new design down the wrong path.
    isSellingAgain = false;
    StripBike();
    Record().stickerIndex = 0;
    // A model that was produced again has left its colours behind.
    for (int part = 0; part < paintCount; ++part) ColorPanel::Of(static_cast<Painted>(part)).Repaint();
    for (PartKind kind : tieredKinds) TechDescription::Instance->EquippedCard(kind).DrawForShape();
    // StripBike leaves these two alone, so the way back has to hide them itself.
    batteryAvatarImage->Show();
    engineAvatarImage->Show();

    frameScroll->Hide();
    ShowStep(Record().isLevel1 ? *partsTypeBike : *colorPicker);
    bikeSettingContainer->Show();
    Game::Instance->UpdateUI();
    if (Record().isLevel1) {
        StartWithParts();
    } else {
        StartFirstBike();
    }
}

// Used while isLevel1 is false. There was no parts step, so EnterColors still prices the parts
// here and the back button has nowhere to lead.
void OpenCloseNewBikePanel::StartFirstBike() {
    Dialogues::Instance->ColorPaintOn();
    EnterColors();
    colorBack_Btn->Hide();
}

void OpenCloseNewBikePanel::StartWithParts() {
    for (Painted part : {Painted::Frame, Painted::Battery, Painted::Engine}) ColorPanel::Of(part).SetColorAgain();
    Dialogues::Instance->FrameAlloyTutOn();
    BikePartsManager::Instance->Frames();
    // The player may have gone back or on within the 0.3 seconds, hence the second look at the
    // panel.
    After(0.3f, [this] {
        if (partsTypeBike->IsShown()) ContractDeveloperControl::Instance->ContractControl();
    });
    // With currentLap at 2 the bike starts without sticker and logo; at 3 the saved choices are
    // put back by clicking them in the catalogue.
    if (Record().currentLap < lapOfSavedChoices) return;

    stickersAvatarImage->Show();
    fontsAvatarImage->Show();
    TechDescription& catalogue = *TechDescription::Instance;
    const int sticker = Record().stickerSelectedIndex, font = Record().fontSelectedIndex;
    catalogue.stickersScrollAvatars.at(sticker)->OnShopItemBtnClicked(sticker);
    catalogue.fontScrollAvatars.at(font)->OnShopItemBtnClicked(font);
    for (Painted part : {Painted::Sticker, Painted::Logo}) ColorPanel::Of(part).SetColorAgain();
}

void OpenCloseNewBikePanel::FrameTypeToColorPicker() {
    Click();
    Dialogues::Instance->RemoveColorhandsTut();
    CheckToggles();
}

void OpenCloseNewBikePanel::CheckToggles() {
    // An unmet contract keeps the player on the parts step: the contract panel and a hint appear,
    // and nothing is priced.
    if (Record().isContractOn && !*ContractDeveloperControl::isCanMoveNext) {
        ContractDeveloperControl::Instance->ContractPanelOn();
        Dialogues::Instance->PartsNotReadyOn();
        return;
    }
    if (Record().isContractOn) LeaveContractParts();
    ShowStep(*colorPicker);
    colorBack_Btn->Show();
    Game::Instance->AddFeaturesCostCoins();
    EnterColors();
}

// The contract panel is hidden 1.8 seconds later, unless the player is back at the parts by then.
// ColorPickerToFrameType shows it again after 0.5 seconds, and without the check this older timer
// would hide it once more.
void OpenCloseNewBikePanel::LeaveContractParts() {
    ContractDeveloperControl::Instance->ContractPanelOff();
    After(1.8f, [this] {
        if (!partsTypeBike->IsShown()) ContractDeveloperControl::Instance->contractPanel->Hide();
    });
}

// Runs on the way from the parts to the colours, and for a first bike in place of the parts step.
// It prices the parts, then overwrites the recorded names with those of the tiers in the design.
void OpenCloseNewBikePanel::EnterColors() {
    BikeCostTotal();
    Record().isPartsTut = true;
    // Until now the record holds the names last looked at.
    for (PartKind kind : tieredKinds) {
        const int tier = TechDescription::DesignTier(kind);
        // HasPart guards the lookup by tier. A kind without such a part keeps the name it has.
        if (HasPart(kind, tier)) RecordPartName(kind, tier);
    }
}

void OpenCloseNewBikePanel::BikeCostTotal() {
    Game& game = *Game::Instance;
    for (PartKind kind : tieredKinds) {
        const int tier = TechDescription::DesignTier(kind);
        // ShareOf gives a pointer to the cost field of this kind, so one loop fills the shares of
        // all tiered parts. Where HasPart fails, the earlier share stands.
        if (HasPart(kind, tier)) game.*ShareOf(kind) = static_cast<float>(Parts(kind)[tier].unitCost);
    }
    game.stickersCost = game.fontsCost = decorationCost;
    ResumUnitCost();
}

void OpenCloseNewBikePanel::ColorPickerToNewBike() {
    Click();
    Dialogues::Instance->RemoveColorhandsTut();
    ShowStep(*newBike);
    shop_Btn->Show();
    Dialogues::Instance->AllPartsTutOn();
    // Coming back from the colours with a full set keeps the picks as they are.
    if (AllAccessoriesPicked()) return;

    const bool restores = Record().currentLap >= lapOfSavedChoices;
    for (BikePartGroup group : allGroups) {
        AccessoryPicker& picker = AccessoryPicker::Of(group);
        // Before lap 3 the position is 0. From then on it is the pick the record holds for the
        // group.
        const int position = restores ? Record().*GroupInfo(group).pick : 0;
        // Wheels go through the click on every lap, as the guide has no arrow that could lead the
        // player to them.
        if (group == BikePartGroup::Wheels) {
            picker.OnAvatarClick(position);
        } else if (restores) {
            picker.AvatarSetUpAtStart(position);
        } else {
            picker.SetDefaultColor();
        }
    }
}

void OpenCloseNewBikePanel::NewBikeToSellSetup() {
    Click();
    if (!AllAccessoriesPicked()) {
        Dialogues::Instance->PartsNotReadyOn();
        PointAtFirstGap();
        return;
    }
    EndGuide();
    // Summed before OpenPriceStep, which copies Game's bikeCost. The save comes after it, so that
    // it includes the new bikeCost and the end of the guide.
    Game::Instance->AddCostCoins2();
    OpenPriceStep();
    Game::Instance->OnSaveGame();
    Dialogues::Instance->PriceSetTutOn();
    SliderPrice::Instance->ContractControl();
}

// Shared by a new design and a resale. The cost is copied into the record because SellSetUpToShare
// judges the price against that copy. Both containers are shown because a resale does not come
// through the earlier steps.
void OpenCloseNewBikePanel::OpenPriceStep() {
    Record().bikeCost = Game::Instance->bikeCost;
    ShowStep(*sellSetUpNewBike);
    bikeSettingContainer->Show();
    frameSetUpContainer->Show();
    ChargeUnitCost();
}

// Has three outcomes: a questioned price stays on this step, a resale closes the workshop, and a
// new design goes on to the share card. With a unit cost of 1050 the limit is 2.5 * 1050 = 2625,
// so 2700 is held back on lap 8 but passes on lap 9, without the share tutorial. The record is
// saved in each case.
void OpenCloseNewBikePanel::SellSetUpToShare() {
    Click();
    SaveData& record = Record();
    record.priceIndex = RoundToInt(record.sellingPrice);
    const bool isTooHigh = IsPriceTooHigh(record.sellingPrice, record.bikeCost);
    if (isTooHigh && record.currentLap < lapOfFreePricing) {
        Dialogues::Instance->PriceToHighOn();
    } else if (isSellingAgain) {
        CloseCreatNewBike();
    } else {
        OpenShareStep();
        if (!isTooHigh) Dialogues::Instance->ShareTutOn();
    }
    Game::Instance->OnSaveGame();
}

void OpenCloseNewBikePanel::OpenShareStep() {
    sellSetUpNewBike->Hide();
    bgShareImage->Show();
    share_Panel->Show();
}

void OpenCloseNewBikePanel::CloseCreatNewBike() {
    Audio().TransitionTo(AudioSnapshot::Normal, 0.3f);
    Click(Sound::OkButton);
    bikeSettingContainer->Hide();
    bgShareImage->Hide();
    newBikeInfo->Show();
    for (const Ref<Node>& part : avatarParts) part->Hide();
    ChargeUnitCost();
    Game::Instance->OnSaveGame();
    // A resale skipped OpenShareStep, which hides the price panel for a new design, so it is
    // hidden here. The flag is left set.
    if (isSellingAgain) {
        sellSetUpNewBike->Hide();
        newBikeSellingInfo->Hide();
        UIManager::Instance->CloseCreatBikeMenuAndSellAgain();
    }
    // Only now that the workshop is gone: showing the carousel starts its tutorial.
    frameScroll->Show();
}

void OpenCloseNewBikePanel::SellOldBikeAgain() {
    myOldBikeIndex = MyBikesManager::Instance->myBikeIndex;
    DrawMyBike::Instance->DrawMyBikeForResale(myOldBikeIndex);
    isSellingAgain = true;
    // Has to be set before OpenPriceStep, which copies and charges it. For example, 210,000 spent
    // on 100 bikes gives 2,100 each.
    Game::Instance->bikeCost =
        AverageUnitCost(Record().arrayMoneySpend.at(myOldBikeIndex), Record().arrayBikeMade.at(myOldBikeIndex));
    frameScroll->Hide();
    OpenPriceStep();
    SliderPrice::Instance->SliderPriceTrigger();
}

// Undoes FrameScrollToFrameType. The cost is zeroed before the redraw, so that the old sum does
// not stay on screen.
void OpenCloseNewBikePanel::SwichFrameTypeToFrameScroll() {
    Click(Sound::MenuOut);
    bikeSettingContainer->Hide();
    frameScroll->Show();
    Game::Instance->ZeroCost();
    Game::Instance->UpdateUI();
    StripBike();
    batteryAvatarImage->Hide();
    engineAvatarImage->Hide();
    ContractDeveloperControl::Instance->contractPanel->Hide();
    Shop::Instance->StepBack();
}

void OpenCloseNewBikePanel::ColorPickerToFrameType() {
    Click(Sound::MenuOut);
    Dialogues::Instance->RemoveColorhandsTut();
    ShowStep(*partsTypeBike);
    BikePartsManager::Instance->Frames();
    // Takes the features out of the unit cost while parts are chosen again. CheckToggles calls
    // AddFeaturesCostCoins on the next way forward.
    SetCostShare(&PartCosts::featuresCost, 0);
    After(0.5f, [this] {
        if (Record().isContractOn && partsTypeBike->IsShown())
            ContractDeveloperControl::Instance->contractPanel->Show();
    });
}

void OpenCloseNewBikePanel::SwichNewBikeToColorPicer() {
    Click(Sound::MenuOut);
    ShowStep(*colorPicker);
    // Without isLevel1 there was no parts step to go back to.
    colorBack_Btn->SetVisible(Record().isLevel1);
}

void OpenCloseNewBikePanel::SwichSellSetUpToNewBike() {
    Click(Sound::MenuOut);
    // A resale has no accessory step behind it, so going back closes the workshop and returns to
    // the bike history.
    if (!isSellingAgain) return ShowStep(*newBike);
    sellSetUpNewBike->Hide();
    newBikeSellingInfo->Hide();
    bikeSettingContainer->Hide();
    frameSetUpContainer->Hide();
    UIManager::Instance->HomeButtonsOn();
    UIManager::Instance->OpenMyBikeScene();
}

// Both timers start now, so the second click follows the first by 0.3 seconds.
void OpenCloseNewBikePanel::AfterCancelContract() {
    SwichFrameTypeToFrameScroll();
    After(0.3f, [] { UIManager::Instance->MouseClick("NewFrameOff"); });
    After(0.6f, [] { UIManager::Instance->MouseClick("BikeNameOff"); });
}

void OpenCloseNewBikePanel::OpenShop() {
    Click(Sound::OkButton);
    shop->Show();
    kit::PopIn(*shop, 0.3f).Delay(0.3f);
    // Both directions share shopSwitch_, so the newest one wins. Without the stop, reopening the
    // shop within 0.3 seconds of leaving it would let the older timer hide it.
    StopRoutine(shopSwitch_);
    shopSwitch_ = After(0.3f, [this] { bikeSettingContainer->Hide(); });
    Game::Instance->UpdateUI();
}

void OpenCloseNewBikePanel::OpenWorkShop() {
    Click(Sound::MenuOut);
    // A shop opened from the info buttons is closed by their manager, and the workshop panels stay
    // untouched.
    if (InfoButtonsManager::Instance->isShopOnLineFromInfo) return InfoButtonsManager::Instance->ShopOnlineOff();
    bikeSettingContainer->Show();
    kit::PopOut(*shop, 0.3f);
    StopRoutine(shopSwitch_);
    shopSwitch_ = After(0.3f, [this] { shop->Hide(); });
}

void OpenCloseNewBikePanel::WellDoneOnOff() {
    SoundManager::PlaySound(Sound::Firework);
    wellDone_img->Show();
    // Both delays count from now: the closing sound comes one second before the toast goes.
    After(3, [] { SoundManager::PlaySound(Sound::MessageOff); });
    After(4, [this] { wellDone_img->Hide(); });
}

}  // namespace wm
