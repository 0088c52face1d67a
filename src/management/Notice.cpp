/*
 * Plays a notice and its two sounds from start to end: half a second to grow, about two seconds at
 * full size and 0.3 to shrink, after which the node is left at scale 0, not hidden.
 */
#include "management/Notice.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"

namespace wm {

Routine FlashNotice(Node* notice) {
    SoundManager::PlaySound(Sound::MessageTextChange);
    notice->SetScale(0);
    notice->ScaleTo(1, 0.5f).With(Ease::InOutBack);
    co_await Seconds(2.5f);
    notice->ScaleTo(0, 0.3f);
    SoundManager::PlaySound(Sound::MessageOff);
    co_await Seconds(0.3f);
}

}  // namespace wm
