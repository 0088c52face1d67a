/*
 * Fills one slot of the launch chooser and runs the launch panel that the slots share. Being shown
 * draws the slot and binds its button; a tap opens the panel, stores this slot's model as the one
 * to launch and shows its figures. The panel and its backdrop belong to no single slot, so every
 * opening binds their taps anew.
 */
#include "expansion/spaceport/DrawRocketWithData.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

void DrawRocketWithData::OnShown() {
    rocketSaveLoadData->Initialized();
    ScrollButtonsSetUp();
}

void DrawRocketWithData::ScrollButtonsSetUp() {
    const bool canFly = CanFly(Model(rocketIndex));
    rocket->SetVisible(canFly);
    lockIcon->SetVisible(!canFly);
    if (canFly) drawing->DrawRocket(rocketIndex);

    const RocketIndex& model = Model(rocketIndex);
    currentLaunch_txt->SetText(std::to_string(model.currentLaunch));
    rocketName_txt->SetText(canFly ? model.modelName : "My Rocket");
    rocketName_txt->SetColor(canFly ? Rgb(0xDCDDFF) : verdict::idle);
    rocketScroll_btn->SetUsable(canFly);
    rocketScroll_btn->onTap.Replace([this] { OpenLaunchPanel(); });
}

void DrawRocketWithData::OpenLaunchPanel() {
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    launchTypeBlackBg_btn->Show();
    launchTypeBlackBg_btn->onTap.Replace([this] { CloseLaunchPanel(); });
    SpringOpen(*launchPanel);
    drawMyRocketOnSelectedPanel->DrawRocket(rocketIndex);
    RocketDataSetUp();
}

void DrawRocketWithData::RocketDataSetUp() {
    // Opening the panel is already the choice: the index is saved here, before any launch is
    // confirmed.
    Record().rocketLaunchIndex = rocketIndex;
    Game::Instance->OnSaveGame();

    const RocketIndex& model = Model(rocketIndex);
    rocketName_txt->SetText(model.modelName);
    currentLaunch_txt->SetText(std::to_string(model.currentLaunch));
    ShowFigures(model);
    sliderReliability.ShowReliability(model.currentReliabilityIndex, chooserTopBand);
    exit_btn->onTap.Replace([this] { CloseLaunchPanel(); });
}

void DrawRocketWithData::CloseLaunchPanel() {
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    // The backdrop is not hidden here; its next tap goes to the lab manager instead of shutting
    // this panel twice.
    launchTypeBlackBg_btn->onTap.Replace([this] { rocketLabManager->SelectYourLaunchTypeOff(); });
    SpringShut(*launchPanel);
}

}  // namespace wm
