/*
 * Restores the stored settings when the scene starts, then opens and closes the settings panel,
 * blending the audio mix to `InMenu` and back to `Normal`.
 */
#include "core/settings/LevelMenuManager.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"

namespace wm {

void LevelMenuManager::Start() {
    Normal.TransitionTo(2.5f);
    ApplyStoredSettings();
    Audio().PlayMusic("OfficeMusic");
}

void LevelMenuManager::MouseClick(std::string_view buttonType) {
    if (buttonType != "Setting") return;
    InMenu.TransitionTo(1);
    SoundManager::PlaySound(Sound::ButtonClick);
    // The panel appears 0.3 seconds after the click, while the mix is still blending.
    After(0.3f, [this] { SettingOn(); });
}

void LevelMenuManager::SettingOn() {
    preferencesMenu->Show();
    mainMenuBack_Btn->SetVisible(Record().isLevel2);
}

void LevelMenuManager::ExitToMainMenu() {
    Normal.TransitionTo(3);
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MenuOut);
    After(0.3f, [this] { preferencesMenu->Hide(); });
}

}  // namespace wm
