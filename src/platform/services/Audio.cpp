/*
 * Keeps a list of playing voices and computes the gain that the device gets for each. Start adds a
 * voice, while Stop or the upkeep in Advance removes it. Volumes, parameters, snapshots and the
 * listener volume are plain state, and changing one sends fresh gains for the whole list. Snapshot
 * changes fade over time, so Advance has to run regularly to move them along. Without a device the
 * same bookkeeping goes on in silence.
 */
#include "platform/services/Audio.h"

#include "platform/Portable.h"
#include "platform/services/Files.h"
#include "platform/services/Journal.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace wm {
namespace {

struct SnapshotLevels {
    std::string_view name;
    float sound;
    float music;
};

// The snapshot's value is the index into the table, so the rows must stay in the order of the
// enum.
const SnapshotLevels& LevelsOf(AudioSnapshot snapshot) {
    static constexpr SnapshotLevels levels[] = {{"Normal", 1, 1}, {"InMenu", 1, 0.45F}, {"Mute", 0, 0}};
    return levels[static_cast<int>(snapshot)];
}

std::string ClipPath(std::string_view clip) { return AssetPath("sound/" + std::string(clip) + ".wav"); }

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

Voice AudioMixer::Start(std::string_view clip, VoiceOptions options) {
    const bool isMusic = options.group == AudioGroup::Music;
    NoteInJournal("audio", isMusic ? "music" : options.loop ? "loop" : "play", clip);
    // Counting starts at 1, which leaves 0 for the voice that names nothing. Numbers are not
    // handed out twice, so a voice kept after its clip has ended cannot reach a later clip.
    const int number = ++lastVoice_;
    // Without a device neither the file nor a channel is asked for, and the voice counts as
    // started. With one, a missing file or a refused start gives back the empty voice and nothing
    // is listed.
    if (device_ && !(HasClip(clip) && device_->Start(number, ClipPath(clip), options.loop, Gain(options)))) {
        return {};
    }
    playing_.push_back({Voice{number}, options, std::string(clip)});
    return Voice{number};
}

Voice AudioMixer::PlayMusic(std::string_view clip, float volume) {
    const Playing* current = Find(music_);
    // Music that has ended or been stopped is no longer found, so asking for the same clip then
    // starts it afresh instead of only setting its volume.
    if (current != nullptr && current->clip == clip) {
        SetVolume(music_, volume);
    } else {
        StopMusic();
        music_ = Start(clip, {.group = AudioGroup::Music, .loop = true, .volume = volume});
    }
    return music_;
}

void AudioMixer::StopMusic() { Stop(music_); }

void AudioMixer::Stop(Voice voice) {
    const Playing* playing = Find(voice);
    if (playing == nullptr) {
        return;
    }
    // The journal needs the clip's name before the erase below, which leaves this pointer invalid.
    NoteInJournal("audio", "stop", playing->clip);
    if (device_) {
        device_->Stop(static_cast<int>(voice));
    }
    std::erase_if(playing_, [voice](const Playing& other) { return other.voice == voice; });
}

void AudioMixer::SetPaused(Voice voice, bool paused) {
    if (Playing* playing = Find(voice)) {
        playing->isPaused = paused;
        if (device_) {
            device_->SetPaused(static_cast<int>(voice), paused);
        }
    }
}

void AudioMixer::SetVolume(Voice voice, float volume) {
    if (Playing* playing = Find(voice)) {
        playing->options.volume = volume;
        ApplyGains();
    }
}

bool AudioMixer::IsPlaying(Voice voice) const {
    return ranges::any_of(playing_, [voice](const Playing& one) { return one.voice == voice && !one.isPaused; });
}

void AudioMixer::StopSounds() {
    // Walks over a copy, because Stop erases from the list itself.
    for (const Playing& playing : std::vector(playing_)) {
        if (playing.options.group == AudioGroup::Sound) {
            Stop(playing.voice);
        }
    }
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    parameters_.insert_or_assign(std::string(name), decibels);
    ApplyGains();
}

float AudioMixer::Parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? found->second : 0;
}

void AudioMixer::TransitionTo(AudioSnapshot snapshot, float seconds) {
    NoteInJournal("audio", "snapshot", LevelsOf(snapshot).name);
    // Both levels are taken while the old snapshot and its progress still hold, so a fade that
    // interrupts another goes on from the level reached. Halfway from Normal to InMenu the music
    // stands at 0.725, and a return to Normal rises from there.
    soundLevelBeforeFade_ = SnapshotLevel(AudioGroup::Sound);
    musicLevelBeforeFade_ = SnapshotLevel(AudioGroup::Music);
    snapshot_ = snapshot;
    fadeSeconds_ = seconds;
    // A time of zero or less counts as already finished: the new levels hold at once, and Advance
    // does not divide by that time.
    fadeProgress_ = seconds > 0 ? 0 : 1;
    ApplyGains();
}

void AudioMixer::SetListenerVolume(float volume) {
    listenerVolume_ = volume;
    ApplyGains();
}

void AudioMixer::Advance(float seconds) {
    // With no device a clip has no length: it ends with its frame unless it loops.
    std::erase_if(playing_, [this](const Playing& playing) {
        return device_ ? !device_->IsActive(static_cast<int>(playing.voice)) : !playing.options.loop;
    });
    if (fadeProgress_ < 1) {
        fadeProgress_ = std::min(1.0F, fadeProgress_ + seconds / fadeSeconds_);
        ApplyGains();
    }
}

AudioMixer::Playing* AudioMixer::Find(Voice voice) {
    const auto found = ranges::find(playing_, voice, &Playing::voice);
    // The pointer leads into the vector, so it holds only until a voice is added or removed.
    return found != playing_.end() ? &*found : nullptr;
}

bool AudioMixer::HasClip(std::string_view clip) {
    auto known = knownClips_.find(clip);
    if (known == knownClips_.end()) {
        // The answer is remembered for each clip, so the disk is asked once and a missing sound is
        // warned about once, however often it is played.
        known = knownClips_.emplace(clip, FileExists(ClipPath(clip))).first;
        if (!known->second) {
            LogWarning("Missing sound " + ClipPath(clip));
        }
    }
    return known->second;
}

float AudioMixer::SnapshotLevel(AudioGroup group) const {
    const SnapshotLevels& target = LevelsOf(snapshot_);
    return group == AudioGroup::Music ? std::lerp(musicLevelBeforeFade_, target.music, fadeProgress_)
                                      : std::lerp(soundLevelBeforeFade_, target.sound, fadeProgress_);
}

float AudioMixer::Gain(const VoiceOptions& options) const {
    const float decibels = Parameter(options.group == AudioGroup::Music ? "MusicVolume" : "SoundVolume");
    // Decibels become a factor of ten to the power of a twentieth: 0 gives 1 and -20 gives 0.1.
    // Music of volume 0.5 at -20 dB in the InMenu snapshot, with the listener at 1, comes to 0.5 *
    // 0.1 * 0.45 = 0.0225.
    const float gain = options.volume * std::pow(10.0F, decibels / 20) * SnapshotLevel(options.group) * listenerVolume_;
    // Keeps to the device's range of 0 to 1. A product that is not a number fails the comparison
    // and becomes silence.
    return gain > 0 ? std::min(gain, 1.0F) : 0;
}

void AudioMixer::ApplyGains() {
    if (!device_) {
        return;
    }
    for (const Playing& playing : playing_) {
        device_->SetGain(static_cast<int>(playing.voice), Gain(playing.options));
    }
}

}  // namespace wm
