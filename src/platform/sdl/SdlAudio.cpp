/*
 * Plays sounds through SDL_mixer, giving each voice a channel for as long as it sounds.
 * OpenSdlAudio opens the device and hands it to an SdlAudio, whose destructor closes it again.
 * Start notes which voice a channel plays, and the other operations look the channel up there,
 * doing nothing for a voice that has ended. Clips are loaded at their first use and kept until the
 * end.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Portable.h"
#include "platform/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace wm {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;

// Turns a gain of 0 to 1 into SDL_mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

/// Plays every voice, music too, on a mixer channel of its own, so that two tunes can overlap in a fade.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio() { Mix_AllocateChannels(channelCount); }

    ~SdlAudio() override {
        // Silences all channels first, as a clip must not be freed while it is playing.
        Mix_HaltChannel(-1);
        for (const auto& [file, clip] : clips_) {
            Mix_FreeChunk(clip);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Start(int voice, const std::string& file, bool loop, float gain) override {
        Mix_Chunk* clip = Load(file);
        // The first idle channel, or -1 when all 32 are busy: then the new voice is refused and no
        // other is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (clip == nullptr || channel < 0) {
            return false;
        }
        voiceOfChannel_[static_cast<std::size_t>(channel)] = voice;
        // Set before playing, since the channel still has the volume of its previous voice.
        Mix_Volume(channel, MixerVolume(gain));
        return Mix_PlayChannel(channel, clip, loop ? -1 : 0) == channel;
    }

    void SetGain(int voice, float gain) override {
        if (IsActive(voice)) {
            Mix_Volume(ChannelOf(voice), MixerVolume(gain));
        }
    }

    void SetPaused(int voice, bool paused) override {
        if (IsActive(voice)) {
            (paused ? Mix_Pause : Mix_Resume)(ChannelOf(voice));
        }
    }

    void Stop(int voice) override {
        if (IsActive(voice)) {
            Mix_HaltChannel(ChannelOf(voice));
        }
    }

    // The table keeps a voice after its sound has ended, so the mixer is asked too. A paused
    // channel still counts as playing, which lets SetPaused resume it.
    bool IsActive(int voice) const override {
        const int channel = ChannelOf(voice);
        return channel < channelCount && Mix_Playing(channel) != 0;
    }

private:
    /// `channelCount` when the voice has no channel.
    int ChannelOf(int voice) const {
        return static_cast<int>(ranges::find(voiceOfChannel_, voice) - voiceOfChannel_.begin());
    }

    Mix_Chunk* Load(const std::string& file) {
        const auto [entry, isNew] = clips_.try_emplace(file);
        // A file that failed keeps its null entry, so it is neither read nor warned about again.
        if (isNew) {
            entry->second = Mix_LoadWAV(file.c_str());
            if (entry->second == nullptr) {
                LogWarning("Cannot read the sound " + file + ": " + Mix_GetError());
            }
        }
        return entry->second;
    }

    std::map<std::string, Mix_Chunk*> clips_;
    std::array<int, channelCount> voiceOfChannel_{};
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0) {
        return std::make_unique<SdlAudio>();
    }
    LogWarning(std::string("No sound device, so playing in silence: ") + SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

}  // namespace wm
