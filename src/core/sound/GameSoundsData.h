#pragma once

#include <string_view>
#include <vector>

#include "core/sound/SoundManager.h"
#include "platform/scene/Component.h"

namespace wm {

/// The scene's clip for each cue; at first the one named after it. The cues' sounds end with the scene.
class GameSoundsData : public Component {
public:
    static inline Ref<GameSoundsData> Instance;

    struct SoundAudioClip {
        Sound sound;
        std::string_view audioClip;
    };
    std::vector<SoundAudioClip> soundClipArray;

    GameSoundsData();

private:
    void OnDestroyed() override;
};

}  // namespace wm
