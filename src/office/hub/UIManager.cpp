/*
 * Opens and closes the panels over the office and ties each to its sounds, the backgrounds and the
 * save. Most taps come in through MouseClick, which sounds at once and runs the panel's own method
 * 0.3 seconds later, while a few keys act directly. Panel methods can also be called from code, as
 * the investors' message does with InfoOn, and then skip MouseClick's sound and delay. Progress
 * lives in Record(), whose level flags decide what closing the staff panel leads to.
 */
#include "office/hub/UIManager.h"

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/settings/CheckInternet.h"
#include "core/settings/LevelMenuManager.h"
#include "core/text/NameLabels.h"
#include "core/timers/CountDownTimer.h"
#include "expansion/lab/RocketLabManager.h"
#include "management/calendar/Expences.h"
#include "management/staff/EmployeesManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/OfficeManners.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/wheel/SpinActivator.h"
#include "sales/batch/SliderCopies.h"
#include "sales/rating/RatingValue.h"
#include "sales/run/MarketingManager.h"

namespace wm {

using namespace office;

namespace {

constexpr float coinsForNewBike = 30'000;
/// Long enough for the pressed button to spring back before its panel covers it.
constexpr float panelDelay = 0.3f;

/// A key that sounds and, a moment later, opens or closes a panel.
struct PanelKey {
    std::string_view key;
    // True muffles the music with the tap; false brings it back through SoundLeaving.
    bool opens;
    void (UIManager::*operation)();
};

// A match does not end the search in MouseClick, so a key listed twice would sound twice. Keys
// absent here, such as "Spinner" or "BikeName", are handled by the chain of comparisons below the
// loop.
constexpr PanelKey panelKeys[] = {
    {"EmployeesOn", true, &UIManager::EmployeesOn},
    {"EmployeesOff", false, &UIManager::EmployeesOff},
    {"NewFrameOff", false, &UIManager::NewFrameOff},
    {"RatingOn", true, &UIManager::RatingOn},
    {"RatingOff", false, &UIManager::RatingOff},
    {"MarketingOn", true, &UIManager::MarketingOn},
    {"MarketingOff", false, &UIManager::MarketingOff},
    {"NewsOn", true, &UIManager::NewsOn},
    {"InfoOn", true, &UIManager::InfoOn},
    {"InfoOff", false, &UIManager::InfoOff},
    {"RocketOn", true, &UIManager::RocketLabOn},
    {"RocketOff", false, &UIManager::RocketLabOff},
};

}  // namespace

void UIManager::OnCreated() {
    Record().isMainMenu = false;
    SoundManager::Inatialize();
}

void UIManager::Start() {
    Record().isMainMenu = false;  // The loaded record may have been written from the menu.
    isPrototyping = false;
    isProducing = false;
    // SparksAnimOn reads both flags to decide whether the company name shows, so they are cleared
    // first.
    SparksAnimOn();
    AllButtonaOnStart();
    StockTickerOnOff();
}

void UIManager::MouseClick(std::string_view key) {
    // Bankruptcy refuses these two before any sound or change of music; "InfoOn" still passes, so
    // the finance panel stays within reach.
    if ((key == "RatingOn" || key == "Spinner") && Game::Instance->isBankrupt) return;

    for (const PanelKey& panel : panelKeys) {
        if (panel.key != key) continue;
        if (panel.opens) {
            MuffleMusic();
            Play({Sound::ButtonClick});
        } else {
            SoundLeaving();
        }
        CallLater(key, panelDelay, [this, operation = panel.operation] { (this->*operation)(); });
    }

    // This chain runs in the same call as the tap, ahead of the delayed operation: with "InfoOn"
    // the wheel is closed before the finance panel appears, and with "RocketOff" the launch
    // chooser goes 0.3 seconds before the lab does.
    if (key == "InfoOn") {
        CloseWheelIfOpen();
    } else if (key == "RocketOff") {
        CloseLaunchChooserIfOpen();
    } else if (key == "Spinner") {
        SpinActivator::Instance->SpinWheelOn();
    } else if (key == "NewFrameOn") {
        NewFrameOn();
    } else if (key == "BikeName") {
        OpenNaming();
    } else if (key == "BikeNameOff") {
        SoundLeaving();
        After(panelDelay, [this] {
            bikeName_Panel->Hide();
            HomeButtonsOn();
        });
    }
}

void UIManager::OpenNaming() {
    Play({Sound::ButtonClick});
    CheckInternet::Instance->CheckForInternet();
    MarketingManager::Instance->DataOnlyOff();
    // Tested before anything is hidden or muffled, so that on a refusal the secretary speaks and
    // the home menu is still there to return to.
    if (!Game::Instance->HasEnoughCoins(coinsForNewBike)) {
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");
        return;
    }
    MuffleMusic();
    HomeButtonsOff();
    bikeName_Panel->Show();
    Game::Instance->ZeroCost();
}

void UIManager::CloseWheelIfOpen() {
    if (spinWheelPanel->IsVisible()) SpinActivator::Instance->SpinWheelOff();
}

void UIManager::CloseLaunchChooserIfOpen() {
    if (rocketLabManager->launchTypePanel->IsVisible()) rocketLabManager->SelectYourLaunchTypeOff();
}

void UIManager::EmployeesOn() {
    employees_Panel->Show();
    After(0.5f, [this] { employeesScroll->GoToPanel(1); });
    Game::Instance->UpdateUI();
    if (Record().isLevel1 && !Record().isEmployees) Dialogues::Instance->EmployeeInfoOn();
}

void UIManager::EmployeesOff() {
    // The box's scale, not its visibility, tells whether the building offer is open.
    if (messageBoxOfficeFactoryUpdate->Scale().x > 0.1f) OfficeFactoryMessBoxOff();
    // Comes before ResumeBatchChoice, which reads isLevel2. With a second employee just hired, the
    // flag is set and saved here, and the batch choice then takes its level 2 branch in the same
    // closing.
    if (ReachLevel2()) Game::Instance->OnSaveGame();
    if (isSliderCopiesOn) ResumeBatchChoice();
    EmployeesManager::Instance->GetHired();
    employees_Panel->Hide();
    SliderCopies::Instance->isCopiesMessage = false;
}

bool UIManager::ReachLevel2() {
    SaveData& record = Record();
    // Needs at least two employees: a quantity of 1 returns false, the first call with 2 sets the
    // flag and returns true, and later calls return false while the flag stays set, so the save in
    // EmployeesOff is made once.
    if (record.isLevel2 || record.employeeQuantity <= 1) return false;
    record.isLevel2 = true;
    return true;
}

// Picks up the choice of batch size that was interrupted by a visit to the staff panel. What
// follows depends on whether the player came back with a team, meaning more than one employee, and
// on the level flags. The slider is restarted first and its levels are refreshed last, after the
// flags have settled.
void UIManager::ResumeBatchChoice() {
    SaveData& record = Record();
    const bool hasTeam = record.employeeQuantity > 1;
    SliderCopies::Instance->StartSliderValue();

    if (!record.isMassProductionTut) {
        if (record.isLevel2 && hasTeam && !record.isLevel3) {
            vfxController::Instance->FxLevel2();
            LightMassProductionLine();
        } else if (record.isLevel1 && !hasTeam) {
            ShowStaffNotice();
        }
    }
    if (record.isLevel2 && hasTeam && !record.isFirstBigDreamOn) {
        Dialogues::Instance->dreamBg_Panel->Show();
        After(3.3f, [] { Dialogues::Instance->AfterHired(); });
        // Set at once rather than after the 3.3 seconds, so closing the staff panel again in the
        // meantime does not start the dream scene twice.
        record.isFirstBigDreamOn = true;
    }
    if (record.isLevel2 && !hasTeam) Dialogues::Instance->AfterNotHired();
    SliderCopies::Instance->UpdateLevels();
}

void UIManager::NewFrameOn() {
    RestoreMusic();
    Play({Sound::ButtonClick, Sound::OkButton});
    bikeName_Panel->Hide();
    frameSetUp_Panel->Show();
    chooseFrameScroll_Panel->Show();
    frameScroll_Panel->Hide();
    // The cost is cleared before the save and the redraw, so that both work from a zero cost.
    Record().bikeCost = 0;
    Game::Instance->OnSaveGame();
    Game::Instance->UpdateUI();
    BikeName1::Instance->BikeNameOn();
}

void UIManager::NewFrameOff() {
    Play({Sound::ButtonClick, Sound::MenuOut});
    bikeName_Panel->Show();
    frameSetUp_Panel->Hide();
}

void UIManager::RatingOn() {
    rating_Panel->Show();
    Game::Instance->UpdateUI();
    RatingValue::Instance->UpdateRating();
}

void UIManager::RatingOff() { rating_Panel->Hide(); }

void UIManager::MarketingOn() {
    marketing_Panel->Show();
    MarketingManager::Instance->MarketingButtonsForFirstTimeSetup();
    MarketingManager::Instance->applyBtn->SetUsable(true);
}

void UIManager::MarketingOff() {
    marketing_Panel->Hide();
    if (!Record().isLevel1) AllButtonsInterectableOff();
    pointArrowMarketing->Hide();
    circleEffectMarketing->Hide();
    // Has to come last: before level 1 AllButtonsInterectableOff may just have disabled the
    // marketing button. The final word is that it can be pressed unless a campaign is in progress.
    SetMarketingUsable(!MarketingManager::Instance->marketingOnProgress);
}

void UIManager::NewsOn() {
    // A second call while the panel is open would otherwise shrink the background and stop its
    // work again.
    if (news_Panel->IsVisible()) return;
    SparksAnimOff();
    news_Panel->Show();
}

void UIManager::InfoOn() {
    CloseLaunchChooserIfOpen();
    SparksAnimOff();
    // Raised for as long as the panel is open during prototyping; InfoOff lowers it again.
    if (isPrototyping) CountDownTimer::isTimerCompleted = true;
    info_Panel->Show();
    Game::Instance->UpdateUI();
    InfoPanel::Instance->UpdateInfoUI();
    if (!Record().isBankTut) bankButtonArrow->Show();
    OffersManager::Instance->Initialize();
    // The badge references may be null, and a badge is put out only when its own button is
    // visible, so the notice on a button the player cannot see is kept.
    if (infoBadge && info_Btn->IsVisible()) infoBadge->Hide();
    if (infoBadge2 && info_Btn2->IsVisible()) infoBadge2->Hide();
}

void UIManager::InfoOff() {
    Game::Instance->UpdateUI();
    info_Panel->Hide();
    if (isPrototyping) {
        CountDownTimer::isTimerCompleted = false;
        CountDownTimer::Instance->DesignImgAndBankMessageOn();
    }
    // The background comes back only if nothing else claims the screen: no sale running, no assets
    // panel and no home menu.
    if (!MarketingManager::Instance->isSelling && !myActives_Panel->IsShown() && !home_Panel->IsVisible()) {
        After(panelDelay, [this] {
            SparksAnimOn();
            // SparksAnimOn hides the design rating, so it is shown again after that call. The flag
            // is read when the delay ends, not when the panel was closed.
            if (isPrototyping) designRating_img->Show();
        });
    }
    if (Game::Instance->isBankrupt) info_Btn->SetUsable(true);
}

// The lab covers the whole screen, so both office canvases are hidden and fansTimer is lowered
// until RocketLabOff reverses both.
void UIManager::RocketLabOn() {
    Expences::Instance->fansTimer = false;
    ShowCanvases(false);
    rocket_Canvas->Show();
    Game::Instance->UpdateUI();
}

void UIManager::RocketLabOff() {
    rocket_Canvas->Hide();
    ShowCanvases(true);
    Expences::Instance->fansTimer = true;
}

void UIManager::OpenMyBikeScene() {
    MuffleMusic(5);
    Play({Sound::ButtonClick, Sound::OkButton});
    myBikes_Panel->Show();
}

// Only sounds and muffles; myBikes_Panel is left as it is. CloseMyBikeScene2 is the one that hides
// it and restores the music.
void UIManager::CloseMyBikeScene() {
    MuffleMusic(5);
    Play({Sound::ButtonClick});
}

void UIManager::CloseMyBikeScene2() {
    SoundLeaving();
    myBikes_Panel->Hide();
}

void UIManager::OpenMainMenu() {
    LevelMenuManager::Instance->ExitToMainMenu();
    // Set before the save so that the written record carries it; the scene changes 0.3 seconds
    // later.
    Record().isToMainMenu = true;
    Game::Instance->OnSaveGame();
    After(panelDelay, [] { Director::Current().LoadScene("MainMenu"); });
}

void UIManager::MessageBeforBankruptInvestorsOn() {
    Play({Sound::MessageOn});
    hides_.Show(*messageBoxBankruptInvestors);
    // Every redraw calls again until the box is answered, so a scaling under way is left to finish.
    investorsCard->ScaleTo(1, 0.5f).With(Ease::InOutBack).Delay(0.3f);
}

void UIManager::MessageBeforBankruptInvestorsOff() {
    // Lets one answer through for each message: the flag is cleared below, so a second tap during
    // the closing animation does not raise bancruptTimes again.
    if (!Game::Instance->isBankruptMessage) return;
    Play({Sound::MessageOff});
    ScaleOut(*investorsCard);
    // The 0.3 seconds match the default length of ScaleOut, so the box goes when the card has
    // finished shrinking.
    hides_.HideAfter(0.3f, *messageBoxBankruptInvestors);
    Game::Instance->isBankruptMessage = false;
    ++Record().bancruptTimes;
    // InfoOn does not close the wheel itself; MouseClick does that for its key, so this direct
    // call has to do the same.
    CloseWheelIfOpen();
    InfoOn();
}

void UIManager::ButtonSoundOn() { Play({Sound::ButtonClick}); }
void UIManager::ToggleSoundOn() { Play({Sound::MessageOff}); }
void UIManager::SliderSoundOn() { Play({Sound::Slider}); }
void UIManager::LockedButtonSoundOn() { Play({Sound::LockedBtn}); }

}  // namespace wm
