/*
 * Shows and hides the scores panel, with a click on opening and a menu sound on closing.
 */
#include "rewards/services/ScoresPanel.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"

namespace wm {

void ScoresPanel::Open() {
    SoundManager::PlaySound(Sound::ButtonClick);
    panel->Show();
}

void ScoresPanel::Close() {
    SoundManager::PlaySound(Sound::MenuOut);
    panel->Hide();
}

}  // namespace wm
