/*
 * Slides the album of dreams in and out, covers the office meanwhile and shows a hint until the
 * album has been closed once. Closing hides the panel by a delayed call, which opening has to
 * cancel.
 */
#include "management/dreams/AchivementSmallDreams.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "management/OfficeCover.h"
#include "management/dreams/DreamsManager.h"
#include "platform/scene/Node.h"

namespace wm {

void AchivementSmallDreams::DreamPanelOn() {
    SoundManager::PlaySound(Sound::Yes);
    // A hide left over from a close less than 1.1 seconds ago would make the panel vanish again
    // after it opens.
    CancelCalls();
    dreamPanel->Show();
    dreamPanel->MoveYTo(openY, 1).With(Ease::InBack);
    circlekDreamTut_effect->SetVisible(!Record().isSmalBigDreamHandClick);
    SetOfficeCovered(true);
}

void AchivementSmallDreams::DreamsPanelOff() {
    SoundManager::PlaySound(Sound::MenuOut);
    dreamPanel->MoveYTo(closedY, 1).With(Ease::InOutQuad);
    // The drawer may still be open, and then the office has to stay covered.
    SetOfficeCovered(DreamsManager::Instance->isDataOpen);
    // Waits a little longer than the slide of one second, so the panel is not cut off on its way.
    CallLater("Hide", 1.1f, [this] { dreamPanel->Hide(); });
    circlekDreamTut_effect->Hide();
    Record().isSmalBigDreamHandClick = true;
}

}  // namespace wm
