/*
 * Restores the stored settings on creation, then sets the listener's volume.
 */
#include "core/settings/LoadPreferences.h"

#include "platform/services/Preferences.h"

namespace wm {

void LoadPreferences::OnCreated() {
    Normal.TransitionTo(1.5f);
    ApplyStoredSettings();
    // Both keys drive one volume, so the later, `musicKey`, wins.
    for (const std::string_view key : {soundKey, musicKey}) {
        if (Prefs().Holds<float>(key)) Audio().SetListenerVolume(Prefs().GetFloat(key));
    }
}

}  // namespace wm
