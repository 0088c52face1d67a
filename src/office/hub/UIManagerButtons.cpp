/*
 * Decides which office buttons are visible and which can be pressed, and runs the home menu that
 * covers them. Opening the menu shrinks the background and, one second later, hides both office
 * canvases; closing it cancels that pending step and rebuilds the office from the level flags in
 * Record(). The button methods overwrite one another's results, so their order matters, and
 * isMainMenuOn tells delayed steps whether the menu has been opened again.
 */
#include "office/hub/UIManager.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "expansion/spaceport/RocketContract.h"
#include "management/calendar/Expences.h"
#include "office/hub/OfficeManners.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/offers/FreeBackpackTimer.h"
#include "sales/run/MarketingManager.h"

namespace wm {

using namespace office;

namespace {

void SetUsable(std::initializer_list<Ref<Button>> buttons, bool usable) {
    for (const Ref<Button>& button : buttons) button->SetUsable(usable);
}

/// Red while a contract is on offer, cyan while one runs.
void DrawContractDot(Graphic& dot, bool isOnOffer, bool isRunning) {
    // A running contract takes precedence: with both flags set the dot is cyan.
    dot.SetVisible(isOnOffer || isRunning);
    dot.SetColor(isRunning ? Rgb(0x00BEFF) : Rgb(0xE84118));
}

}  // namespace

void UIManager::ShowCanvases(bool shown) {
    staticUiCanvas->SetVisible(shown);
    mainMenuCanvas->SetVisible(shown);
}

void UIManager::ShowOfficeButtons(bool shown) {
    for (const Ref<Button>& button : {info_Btn, spinner_Btn, stockMarket_Btn, map_Btn, home_Btn}) {
        button->SetVisible(shown);
    }
}

void UIManager::SetHomeUsable(bool usable) {
    home_Btn->SetUsable(usable);
    pointLightHomeBtn->SetVisible(usable);
}

void UIManager::SetMarketingUsable(bool usable) {
    marketing_Btn->SetUsable(usable);
    pointLightMarketing->SetVisible(usable);
}

// The button is disabled as well as hidden, which also puts out its light.
void UIManager::WithdrawMarketing() {
    marketing_Btn->Hide();
    SetMarketingUsable(false);
    circleEffectMarketing->Hide();
}

void UIManager::AllButtonaOnStart() {
    // From level 1 on the full set of buttons is shown and enabled. Before it the five office
    // buttons are hidden, and the home button alone returns, lit, once isIntro is set.
    if (Record().isLevel1) {
        OnStartButtonsActiveOn();
        AllButtonsInterectableOn();
        return;
    }
    ShowOfficeButtons(false);
    if (Record().isIntro) {
        home_Btn->Show();
        SetHomeUsable(true);
    }
    rocket_Btn->Show();
    SetUsable({rocket_Btn, balance_Btn, loan_Btn}, false);
    dreamPanel->Hide();
}

void UIManager::StockTickerOnOff() { stockTicker_Btn->SetVisible(Record().isLevel2); }

void UIManager::OnStartButtonsActiveOn() {
    ShowOfficeButtons(true);
    rocket_Btn->Show();
    rocket_Btn->SetUsable(Record().isLevel2);
    marketing_Btn->Hide();
    freeBackpack_Btn->Show();
}

// Enables what the player's level allows. The stock market, map and rocket buttons wait for level
// 2, and the free backpack needs both a visible button and a gift ready to claim.
void UIManager::AllButtonsInterectableOn() {
    spinner_Btn->Show();
    home_Btn->Show();
    rocket_Btn->Show();
    SetHomeUsable(true);
    SetUsable({spinner_Btn, info_Btn, balance_Btn, loan_Btn}, true);
    SetUsable({stockMarket_Btn, map_Btn, rocket_Btn}, Record().isLevel2);
    freeBackpack_Btn->SetUsable(freeBackpack_Btn->IsVisible() && freeBackpackTimer->canClaimFreeBackpack);
    if (marketing_Btn->IsVisible()) marketing_Btn->SetUsable(true);
}

void UIManager::AllButtonsInterectableOff() {
    SetUsable({spinner_Btn, stockMarket_Btn, map_Btn, info_Btn, balance_Btn, loan_Btn, rocket_Btn}, false);
    if (freeBackpack_Btn->IsVisible()) freeBackpack_Btn->SetUsable(false);
    if (marketing_Btn->IsVisible()) SetMarketingUsable(false);
    SetHomeUsable(false);
}

void UIManager::AfterCloseCreatBike() {
    ShowOfficeButtons(false);
    rocket_Btn->Hide();
    freeBackpack_Btn->Hide();
}

void UIManager::OnSellingStartButtonsOn() {
    const SaveData& record = Record();
    const bool isUnderContract = record.isLevel1 && record.isContractOn;
    const bool isResale = !MarketingManager::Instance->isCompletedResale;

    ShowOfficeButtons(record.isLevel1);
    // Overrides what ShowOfficeButtons has just set for this button. On a first sale without a
    // contract at level 1, the other four office buttons are visible and this one is hidden.
    stockMarket_Btn->SetVisible(isUnderContract || isResale);
    rocket_Btn->SetUsable(false);
    if (record.isLevel1) {
        rocket_Btn->Show();
        // Must precede the marketing branch below, since it also disables a visible marketing
        // button. In the other order a new sale would start with marketing greyed out.
        AllButtonsInterectableOff();
    } else {
        pointArrowMarketing->Show();
    }

    // Marketing is offered only for a first sale outside a contract; a resale or a contract sale
    // withdraws it.
    if (isUnderContract || isResale) {
        WithdrawMarketing();
    } else {
        marketing_Btn->Show();
        SetMarketingUsable(true);
        circleEffectMarketing->Show();
    }
}

void UIManager::HomeButtonsOn() {
    if (Game::Instance->isBankrupt) {
        // Coming back from the workshop there is no office behind the refused menu, unless it is brought back.
        if (!staticUiCanvas->IsVisible() || IsRunning(coveringOffice_)) HomeButtonsExitButton();
        return;
    }
    After(0.3f, [this] { mainMenuScroll->GoToPanel(0); });
    isMainMenuOn = true;
    MuffleMusic();
    Play({Sound::ButtonClick});
    CloseWheelIfOpen();
    dreamPanel->Hide();
    hides_.Show(*home_Panel);
    rewardsTimer->StopCountdown();
    OnMenuButtonOn();
    SparksAnimOff();
    // Follows OnMenuButtonOn, which shows the assets panel from level 2 alone. This call also asks
    // for isBankTut, so at level 2 without it the panel ends up hidden.
    ShowAssets();

    // Leaves one pending cover at most, timed from the latest opening. The second's wait lets the
    // menu appear before the office behind it is hidden.
    StopRoutine(coveringOffice_);
    coveringOffice_ = After(1, [this] {
        mainMenuScroll->SetScrollable(false);
        Expences::Instance->fansTimer = false;
        ShowCanvases(false);
    });
}

void UIManager::ShowAssets() {
    const SaveData& record = Record();
    const bool hasAssets = record.isLevel2 && record.isBankTut;
    myActives_Panel->SetVisible(hasAssets);
    rating_Btn->SetVisible(hasAssets);
    leaderBoard_Btn->SetVisible(hasAssets);
    // The contract dots belong to the assets, so they are left undrawn while those are hidden.
    if (!hasAssets) return;
    DrawContractDot(*reddotContract, record.isFrame1, record.isContractOn);
    DrawContractDot(*reddotContractRocket, rocketContract->isContractAvailable, record.isRocketContractInProgress);
}

void UIManager::OnMenuButtonOn() {
    const SaveData& record = Record();
    checkBalancePointArrow->Hide();
    homeButtonArrow->Hide();
    creatBike_Btn->SetUsable(true);
    employee_Btn->SetUsable(record.isLevel2);
    myBike_Btn->SetUsable(record.isLevel1);
    myActives_Panel->SetVisible(record.isLevel2);
    if (!record.isLevel1) pointArrowCreatBike->Show();
    // At level 2 with one employee or none, the arrow points the player back to hiring.
    if (record.isLevel2 && record.employeeQuantity <= 1) pointArrowEmployees->Show();
    freeBackpack_Btn->Hide();
}

void UIManager::HomeButtonsExitButton() {
    SoundLeaving();
    isMainMenuOn = false;
    // Without this, leaving within a second of opening would let the pending step hide the
    // canvases after the office had returned.
    StopRoutine(coveringOffice_);
    OnMenuButtonExitBtn();
    After(0.3f, [this] { ReturnToOffice(); });
}

void UIManager::ReturnToOffice() {
    // The menu may have been opened again during the 0.3 seconds since the exit tap; in that case
    // the office must stay covered.
    if (isMainMenuOn) return;
    home_Panel->Hide();
    ShowCanvases(true);
    rewardsTimer->RestartCountdown();
    AllButtonaOnStart();
    SparksAnimOn();
    // AllButtonaOnStart hides the dreams drawer before level 1, so showing it comes after that
    // call.
    dreamPanel->Show();
    Expences::Instance->fansTimer = true;
    mainMenuScroll->SetScrollable(true);
    Game::Instance->UpdateUI();
}

// Sets the buttons straight away on the exit tap; ReturnToOffice goes over them again 0.3 seconds
// later. Before level 1 only the home button is made usable, with an arrow to it.
void UIManager::OnMenuButtonExitBtn() {
    if (Record().isLevel1) {
        AllButtonsInterectableOn();
    } else {
        homeButtonArrow->Show();
        SetHomeUsable(true);
        rocket_Btn->Show();
        rocket_Btn->SetUsable(false);
    }
    pointArrowEmployees->Hide();
    pointArrowCreatBike->Hide();
    freeBackpack_Btn->Show();
}

// Closes the menu without bringing the office back, for moving on to the naming panel. The pending
// cover is left running on purpose of order: if the menu opened at 0 seconds and closes at 0.4,
// the canvases still vanish at 1.
void UIManager::HomeButtonsOff() {
    pointArrowEmployees->Hide();
    pointArrowCreatBike->Hide();
    isMainMenuOn = false;
    hides_.HideAfter(0.3f, *home_Panel);
}

// Closes the menu at once instead of after a delay, and sets the buttons for a sale rather than
// through AllButtonaOnStart. The background is not brought back here, unlike in ReturnToOffice.
void UIManager::HomeMenuCloseAfterSellingStart() {
    isMainMenuOn = false;
    StopRoutine(coveringOffice_);
    home_Panel->Hide();
    ShowCanvases(true);
    OnSellingStartButtonsOn();
    Expences::Instance->fansTimer = true;
    mainMenuScroll->SetScrollable(true);
}

}  // namespace wm
