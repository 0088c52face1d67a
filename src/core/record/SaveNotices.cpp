/*
 * Pops the save notices in and out with their sounds. Opening the unsaved notice by either route
 * sets the shared flag, so a direct call also keeps the once-only one quiet from then on.
 */
#include "core/record/SaveNotices.h"

#include "core/sound/SoundManager.h"
#include "kit/Motion.h"
#include "platform/scene/Node.h"

namespace wm {

void SaveNotices::CannotSave() {
    wasToldUnsaved = true;
    Open(*unsaved);
}

void SaveNotices::CannotSaveOnce() {
    if (!wasToldUnsaved) CannotSave();
}

void SaveNotices::Open(Node& notice) {
    SoundManager::PlaySound(Sound::MessageOn);
    notice.SetScale(0);
    notice.Show();
    kit::PopIn(notice);
}

void SaveNotices::Close(Node& notice) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageOff);
    kit::PopOut(notice).Then([&notice] { notice.Hide(); });
}

}  // namespace wm
