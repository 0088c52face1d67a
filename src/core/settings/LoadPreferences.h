#pragma once

#include "core/settings/PlayerSettings.h"

namespace wm {

/// Applies the stored settings in a scene that has no menu of its own. It also turns all sound down to the music's
/// volume, which is why neither of the game's scenes uses it.
class LoadPreferences : public PlayerSettings {
public:
    LoadPreferences() : PlayerSettings(20) {}

private:
    void OnCreated() override;
};

}  // namespace wm
