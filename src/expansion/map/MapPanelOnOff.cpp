/*
 * Slides the world map in and out, and stops the sparks and clears `fansTimer` while it is open,
 * unless a sale is running. Closing hides the panel with a delay, whose id `hiding_` lets either
 * method cancel it.
 */
#include "expansion/map/MapPanelOnOff.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/map/MapUpdater.h"
#include "management/calendar/Expences.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "sales/run/MarketingManager.h"

namespace wm {

void MapPanelOnOff::MapPanelOn() {
    if (Game::Instance->isBankrupt) return;
    if (UIManager::Instance->rocket_Canvas->IsShown() && RocketLabManager::Instance->launchTypePanel->IsVisible()) {
        RocketLabManager::Instance->SelectYourLaunchTypeOff();
    }
    SoundManager::PlaySound(Sound::Yes);
    // A map closed less than 1.1 seconds ago still has its hiding ahead, which would take away the
    // panel just opened.
    StopRoutine(hiding_);
    mapPanel->Show();
    mapPanel->MoveYTo(openY, 1).With(Ease::InOutSine);
    mapGrey->SetScale(1);
    if (!Dialogues::Instance->isSetupObjectOnTheMap) mapBtn->SetUsable(false);

    circlek_effectBtn->Hide();
    // The exchange sets the flag and tests its old value, so the hand shows once per record.
    if (!std::exchange(Record().isSmalBigDreamHandClick, true)) circlek_effect->Show();
    if (!MarketingManager::Instance->isSelling) {
        UIManager::Instance->SparksAnimOff();
        Expences::Instance->fansTimer = false;
    }
    MapUpdater::Instance->UpdateMapUI();
}

void MapPanelOnOff::MapPanelOff() {
    SoundManager::PlaySound(Sound::MenuOut);
    mapPanel->MoveYTo(closedY, 1).With(Ease::InOutSine);
    if (!MarketingManager::Instance->isSelling && !UIManager::Instance->isMainMenuOn) {
        UIManager::Instance->SparksAnimOn();
        Expences::Instance->fansTimer = true;
    }
    StopRoutine(hiding_);
    // Outlasts the slide of 1 second, so the panel does not vanish on its way.
    hiding_ = After(1.1f, [this] {
        mapBtn->SetUsable(true);
        mapPanel->Hide();
    });
    circlek_effect->Hide();
    MapUpdater::Instance->DescriptionPanelOff();
}

}  // namespace wm
