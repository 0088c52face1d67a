#pragma once

#include <string_view>

#include "core/settings/PlayerSettings.h"

namespace wm {

/// The settings panel of the game scene.
class LevelMenuManager : public PlayerSettings {
public:
    static inline Ref<LevelMenuManager> Instance;

    Field<Node> preferencesMenu{"preferencesMenu"};
    Field<Node> mainMenuBack_Btn{"mainMenuBack_Btn"};

    LevelMenuManager() : PlayerSettings(30) {}

    /// Only "Setting" acts.
    void MouseClick(std::string_view buttonType);
    void SettingOn();
    /// Closes the panel.
    void ExitToMainMenu();

private:
    void Start() override;
};

}  // namespace wm
