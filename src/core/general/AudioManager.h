#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"
#include "platform/services/Audio.h"

namespace wm {

/// A music player that fades from tune to tune. Its sources are process-wide, so the music plays on into the next
/// scene.
class AudioManager : public Component {
public:
    struct Source {
        std::string clip;
        Voice voice;
        float volume;

        Source() : voice(), volume(1) {}
        /// Loops the clip from its start.
        void Play(std::string_view tune);
        void ResumeIfSilent();
        void SetVolume(float level);
    };

    static inline Global<Source> musicSource, musicSource2, sfxSource;
    static inline Global<float> musicVolume{1};
    static inline Global<bool> firstMusicSourceIsActive{false};

    /// The scene's player, made at the first asking.
    static AudioManager& Instance();

    void PlayMusic(std::string_view clip) { musicSource->Play(clip); }
    /// Fades out, and then in again with the new clip.
    void PlayMusicWithFade(std::string clip, float transitionTime);
    void PlayMusicWithCrossFade(std::string clip, float transitionTime);
    void PlaySFX(std::string_view clip, float volume = 1) { Audio().Play(clip, volume * sfxSource->volume); }
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume) { sfxSource->volume = volume; }

private:
    void OnSceneEnding() override;
    static Source& Active();
    Routine FadeThrough(std::string clip, float seconds);
    Routine CrossFade(std::string clip, float seconds);

    /// The tune that the fade under way leads to.
    std::string nextClip_;
};

}  // namespace wm
