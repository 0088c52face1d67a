#pragma once

#include <initializer_list>

#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"
#include "platform/services/Audio.h"

// How the office and the secretary sound and move.
namespace wm::office {

inline void Play(std::initializer_list<Sound> sounds) {
    for (const Sound sound : sounds) SoundManager::PlaySound(sound);
}

inline void MuffleMusic(float seconds = 1) { Audio().TransitionTo(AudioSnapshot::InMenu, seconds); }
inline void RestoreMusic(float seconds = 5) { Audio().TransitionTo(AudioSnapshot::Normal, seconds); }

/// The sound of every way back to the office.
inline void SoundLeaving() {
    RestoreMusic();
    Play({Sound::ButtonClick, Sound::MenuOut});
}

/// Both drop the node's pending tweens, so that the last call always wins.
inline void ScaleIn(Node& node, float seconds = 0.5f, float delay = 0) {
    node.CancelTweens();
    node.ScaleTo(1, seconds).With(Ease::InOutBack).Delay(delay);
}

inline void ScaleOut(Node& node, float seconds = 0.3f, float delay = 0) {
    node.CancelTweens();
    node.ScaleTo(0, seconds).With(Ease::InOutBack).Delay(delay);
}

}  // namespace wm::office
