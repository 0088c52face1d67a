/*
 * Stateless functions for buttons: some just play a cue, while the others pass the press on to the
 * `Instance` of a panel or manager, which must exist by then.
 */
#include "core/sound/ButtonClick.h"

#include "core/sound/SoundManager.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/accessories/ShopManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "management/dreams/DreamsManager.h"
#include "office/hub/UIManager.h"
#include "platform/ui/Button.h"

namespace wm {

void ButtonClick::Click() { SoundManager::PlaySound(Sound::ButtonClick); }

void ButtonClick::LockClick() { SoundManager::PlaySound(Sound::LockedBtn); }

void ButtonClick::Slide() { SoundManager::PlaySound(Sound::MessageOff); }

void ButtonClick::CircleEffectSound() { SoundManager::PlaySound(Sound::LenguageBtn); }

void ButtonClick::ShopToggleClick() {
    // Counted from 0, so this is the fifth toggle.
    constexpr std::size_t saddleTab = 4;
    Click();
    UIManager::Instance->shopToggles.at(saddleTab)->SetOn(true);
    ShopManager::Instance->Saddle();
}

void ButtonClick::DreamPanelOpen() { DreamsManager::Instance->DataOnOff(); }

void ButtonClick::NewBikeForkItemClick() {
    // Index 0 is the first fork; the arrow is shown after the choice has been made.
    Profile2::Instance->OnAvatarClick(0);
    OpenCloseNewBikePanel::Instance->handlebarNextPointArrow->Show();
}

}  // namespace wm
