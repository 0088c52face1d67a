#pragma once

#include <string>
#include <string_view>

#include "core/settings/PlayerSettings.h"

namespace wm {

class ProgressSceneLoader;

/// The pages of the main menu, and the way from there into the game.
class MenuManager : public PlayerSettings {
public:
    static inline Ref<MenuManager> Instance;

    Field<ProgressSceneLoader> progressSceneLoader{"progressSceneLoader"};
    std::string _newGameButtonLevel = "Game";
    Field<Node> menuDefaultCanvas{"menuDefaultCanvas"};
    Field<Node> preferencesMenu{"preferencesMenu"};
    Field<Node> newGameDialog{"newGameDialog"};
    /// Warns that founding a company erases the one just played.
    Field<Node> newGameAfterOldDialog{"newGameAfterOldDialog"};
    Field<Node> placeHolderInputField{"placeHolderInputField"};
    /// Stands in for the privacy page while no link to one is configured.
    Field<Node> privacyNote{"privacyNote"};

    MenuManager() : PlayerSettings(20) {}

    /// "NewGame", "LoadGame", "Options" or "Exit".
    void MouseClick(std::string_view buttonType);
    void NewGameDelay();
    void SettingDelay();
    void AttensionMessageOn();
    void AttensionMessageOff();
    /// The back button of both pages.
    void ExitToMainMenu();
    void BackToMainMenu();
    void PlayGame();
    void SceneLoaderDelay();
    void ButtonClick();
    void PravicyPolicy();

private:
    void OnCreated() override;
    void Start() override;
    void OpenPage(Node& page);
};

}  // namespace wm
