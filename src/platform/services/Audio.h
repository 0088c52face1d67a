#pragma once

#include "platform/services/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

enum class AudioSnapshot { Normal, InMenu, Mute };
enum class AudioGroup { Sound, Music };

/// Names one playing clip. It stays safe to use after the clip has ended; `Voice{}` names none.
enum class Voice : int {};

struct VoiceOptions {
    AudioGroup group = AudioGroup::Sound;
    bool loop = false;
    float volume = 1;
};

/// Plays the clips in assets/sound/<name>.wav. A voice is as loud as its own volume times its group's volume,
/// the snapshot's level for that group and the listener volume.
///
///     Audio().Play("Coins");
///     Audio().TransitionTo(AudioSnapshot::InMenu, 1);
class AudioMixer {
public:
    explicit AudioMixer(std::unique_ptr<AudioDevice> device);

    Voice Start(std::string_view clip, VoiceOptions options);
    Voice Play(std::string_view clip, float volume = 1) { return Start(clip, {.volume = volume}); }
    Voice Loop(std::string_view clip, float volume = 1) { return Start(clip, {.loop = true, .volume = volume}); }

    /// Loops `clip` in place of the current music; the same clip plays on undisturbed.
    Voice PlayMusic(std::string_view clip, float volume = 1);
    void StopMusic();

    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    void SetVolume(Voice voice, float volume);
    bool IsPlaying(Voice voice) const;

    /// Ends every voice of the sound group, as when a scene is left.
    void StopSounds();

    /// The mixer's exposed levels in decibels (0 until set). "SoundVolume" and "MusicVolume" rule the two groups.
    void SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    void TransitionTo(AudioSnapshot snapshot, float seconds);

    void SetListenerVolume(float volume);

    void Advance(float seconds);

private:
    struct Playing {
        Voice voice;
        VoiceOptions options;
        std::string clip;
        bool isPaused = false;
    };

    Playing* Find(Voice voice);
    bool HasClip(std::string_view clip);
    float SnapshotLevel(AudioGroup group) const;
    float Gain(const VoiceOptions& options) const;
    void ApplyGains();

    std::unique_ptr<AudioDevice> device_;
    std::vector<Playing> playing_;
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, bool, std::less<>> knownClips_;
    int lastVoice_ = 0;
    Voice music_{};
    float listenerVolume_ = 1;
    AudioSnapshot snapshot_ = AudioSnapshot::Normal;
    float soundLevelBeforeFade_ = 1;
    float musicLevelBeforeFade_ = 1;
    float fadeProgress_ = 1;
    float fadeSeconds_ = 0;
};

AudioMixer& Audio();

}  // namespace wm
