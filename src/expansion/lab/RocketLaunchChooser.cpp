// The launch chooser, and what a launch needs before it may begin.
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/lab/RocketLaunch.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketRules.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

/// More than the fuel costs, so that a launch leaves the company something to live on.
constexpr float launchThreshold = 12'000'000;

}  // namespace

// The gate reads isEndProduce, which is false until a timer check has looked, so a tap can be
// refused even though the hour has passed. That is why a refusal also calls CheckProductionSoon:
// it looks at the timer 0.3 seconds later, and the next tap finds the flag up to date.
void RocketLaunch::SelectYourLaunchTypeOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    if (!rocketLabManager->production.isEndProduce) {
        RocketNotReady();
        rocketLabManager->production.CheckProductionSoon();
        return;
    }
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    launchTypeBlackBg_btn->Show();
    launchTypeBlackBg_btn->onTap.Replace([this] { SelectYourLaunchTypeOff(); });
    SelectedRocketData_Panel->Hide();
    Unfold(*launchTypePanel);
    // The name labels set the number of rows, and row n shows Model(n). The at() below needs as
    // many launch counters as name labels, or it throws.
    for (int index = 0; index < std::ssize(launchScrollModelName_txts); ++index) {
        const RocketIndex& model = Model(index);
        launchScrollModelName_txts[index]->SetText(model.modelName.empty() ? unnamedModel : model.modelName);
        currentLaunch_txt.at(index)->SetText(std::to_string(model.currentLaunch));
    }
}

void RocketLaunch::SelectYourLaunchTypeOff() {
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    launchTypeBlackBg_btn->Hide();
    Fold(*launchTypePanel);
}

void RocketLaunch::CloseLaunchPanel() {
    launchTypeBlackBg_btn->Hide();
    SpringShut(*SelectedRocketData_Panel);
}

void RocketLaunch::RocketNotReady() { rocketLabManager->Notice().SetText(Phrase("RocketNotReady_Warning")); }

void RocketLaunch::RocketNoContractWarning() {
    rocketLabManager->Notice().SetText(Phrase("Contract_NoOpenedContracts"));
}

void RocketLaunch::RocketTestLaunchOn() {
    // A tap during a running launch is dropped before the click sound, so a second launch cannot
    // start over the first.
    if (isLaunching_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    OpenLaunchView();
    if (CheckSpaceport() && CheckLaunchFunds()) RocketSetUpOnStarbase();
}

void RocketLaunch::RocketContractLaunchOn() {
    if (isLaunching_) return;
    SoundManager::PlaySound(Sound::ButtonClick2);
    // The checks run from spaceport to contract to funds and stop at the first failure, so the
    // player hears one reason at a time. The view opens after the last check, so a refusal leaves
    // the chooser as it was.
    if (!CheckSpaceport()) return;
    if (!Record().isRocketContractInProgress) return RocketNoContractWarning();
    if (!CheckLaunchFunds()) return;
    OpenLaunchView();
    RocketSetUpOnStarbase();
}

// A false result has already been explained to the player, so callers just return. The hint shown
// here stays up until StarBasePanelOn hides it.
bool RocketLaunch::CheckSpaceport() {
    if (Record().isStarBaseBuilded) return true;
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->MessageNostarBaseYetOn();
    rocketLabManager->spaceport.starBaseHint->Show();
    return false;
}

bool RocketLaunch::CheckLaunchFunds() { return Game::Instance->CheckFunds(launchThreshold); }

// Closes the model panel as well as the chooser, then swaps the lab for the launch view.
void RocketLaunch::OpenLaunchView() {
    CloseLaunchPanel();
    SelectYourLaunchTypeOff();
    rocketLabManager->lab.rocketLabPanel->Hide();
    rocketLabManager->lab.rocketLaunch_bg->Show();
    myRocketLaunchPanel->Show();
}

}  // namespace wm
