/*
 * Turns a cue into a clip through the scene's table and plays it, unless the cue is throttled and
 * came too soon.
 */
#include "core/sound/SoundManager.h"

#include <string>

#include "core/sound/GameSoundsData.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"

namespace wm {
namespace {

constexpr double throttleSeconds = 0.1;

#define WM_CUE(name) #name,
// Built from the same list as the enum, so a cue's value is also the index of its name.
constexpr std::string_view cueNames[] = {WM_SOUND_CUES(WM_CUE)};
#undef WM_CUE

}  // namespace

GameSoundsData::GameSoundsData() {
    for (const std::string_view name : cueNames) {
        // The size before the push is the new entry's index: the first name gets 0, `ButtonClick`.
        soundClipArray.push_back({static_cast<Sound>(soundClipArray.size()), name});
    }
}

void GameSoundsData::OnDestroyed() { Audio().StopSounds(); }

void SoundManager::PlaySound(Sound sound) {
    if (!CanPlaySound(sound)) return;
    const std::string_view clip = GetAudioClip(sound);
    if (!clip.empty()) Audio().Play(clip);
}

void SoundManager::Inatialize() { soundTimerDictionary = {{Sound::Slider, 0.0}}; }

// Asking counts as playing, since a yes also records the time. Cues absent from the dictionary are
// not throttled.
bool SoundManager::CanPlaySound(Sound sound) {
    const auto lastPlay = soundTimerDictionary->find(sound);
    if (lastPlay == soundTimerDictionary->end()) return true;
    const double now = Clock().SecondsSinceStart();
    // After a play at 2.00 seconds, 2.05 is refused and 2.15 is allowed.
    if (now <= lastPlay->second + throttleSeconds) return false;
    lastPlay->second = now;
    return true;
}

std::string_view SoundManager::GetAudioClip(Sound sound) {
    for (const auto& entry : GameSoundsData::Instance->soundClipArray) {
        if (entry.sound == sound) return entry.audioClip;
    }
    LogError("Sound" + std::string(cueNames[static_cast<int>(sound)]) + " not found!");
    return {};
}

}  // namespace wm
