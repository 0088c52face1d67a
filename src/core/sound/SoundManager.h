#pragma once

#include <map>
#include <string_view>

#include "platform/scene/Global.h"

namespace wm {

// clang-format off
#define WM_SOUND_CUES(CUE) \
    CUE(ButtonClick) CUE(MenuOut) CUE(OkButton) CUE(LenguageBtn) CUE(LockedBtn) CUE(Slider) CUE(MessageOn) \
    CUE(MessageSciFiOn) CUE(MessageOff) CUE(MessageTextChange) CUE(BikePartsOn) CUE(NewsNotification) \
    CUE(MegafactoryOn) CUE(Zvarka) CUE(Bancrupt) CUE(PrototypeVfx) CUE(VictoryFx) CUE(Yes) CUE(Yahoo) CUE(Firework) \
    CUE(Coins) CUE(Stamp) CUE(SpeedupAction) CUE(Confetti) CUE(PinOn) CUE(Explosion) CUE(ButtonClick2) \
    CUE(Rocketslide) CUE(RocketCountDownAndLiftOff) CUE(RocketFlyTime) CUE(RocketSuccessClamp) \
    CUE(RocketMoveToStarBase) CUE(RocketProblem) CUE(CraneMove) CUE(MissonFailed) CUE(Secretar) CUE(SpeedUpBtnOn)
// clang-format on

/// Plays the game's sound cues, fire and forget: `SoundManager::PlaySound(Sound::Coins)`.
class SoundManager {
public:
#define WM_CUE(name) name,
    enum class Sound { WM_SOUND_CUES(WM_CUE) };
#undef WM_CUE

    /// When each cue that may not repeat too quickly was last played.
    static inline Global<std::map<Sound, double>> soundTimerDictionary;

    static void PlaySound(Sound sound);
    /// Resets the throttle; each scene does so as it wakes.
    static void Inatialize();
    static bool CanPlaySound(Sound sound);
    /// Empty, and logged, when the scene has no clip for the cue.
    static std::string_view GetAudioClip(Sound sound);
};

using Sound = SoundManager::Sound;

}  // namespace wm
