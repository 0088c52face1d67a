// The canvas itself: what its showing sets going, and its menu.
#include "expansion/lab/RocketLabManager.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

// Runs at each showing of the canvas. A launch that was cut off is ended before the mission clock
// resumes, and the menu is bound again.
void RocketLabManager::OnShown() {
    launch.EndCutOffLaunch();
    production.CheckProductionSoon();
    MainBtnsSetUpOnStart();
    launch.ResumeMissionClock();
    spaceport.Resume();
    rocketContract->ContractRocketUpdaater();
}

// Flashes the box and hands back its label, so the caller writes the message itself.
Label& RocketLabManager::Notice() {
    SoundManager::PlaySound(Sound::LockedBtn);
    Flash(*noMoreContracts_Box);
    return *notice_txt;
}

void RocketLabManager::SetMenuUsable(bool usable) {
    for (const Ref<Button>& button : allMainMenu_btns) button->SetUsable(usable);
}

Color RocketLabManager::HexToColor(std::string_view hex) { return DrawMyRocket::HexToColor(hex); }

void RocketLabManager::MainBtnsSetUpOnStart() {
    // The company may be founded while this menu stays open, so it is looked for at every tap.
    const auto bind = [this](MenuEntry entry, Action open) {
        // Replaces the old action, so repeated showings do not pile up. The inner lambda holds its
        // own copy of open, which is needed long after bind has returned.
        allMainMenu_btns[entry]->onTap.Replace(
            [this, open] { Record().isRocketCompanyName ? open() : NoSpaceComanyRegisteridMessage(); });
    };
    // Takes bind by value, because the local is gone by the time the delayed call runs. Until then
    // the buttons keep whatever action they had.
    After(0.3f, [this, bind] {
        bind(launchEntry, [this] { launch.SelectYourLaunchTypeOn(); });
        bind(labEntry, [this] { lab.RocketLabOn(); });
        bind(spaceportEntry, [this] { spaceport.StarBasePanelOn(); });
    });
}

void RocketLabManager::NoSpaceComanyRegisteridMessage() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->SpaceCompanyNotPurchasedYetOn();
}

}  // namespace wm
