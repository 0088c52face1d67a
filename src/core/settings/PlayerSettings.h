#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Audio.h"

namespace wm {

class Brightness;

/// A state of the audio mix: `LevelMenuManager::Instance->InMenu.TransitionTo(1)`.
struct MixerState {
    AudioSnapshot snapshot;
    void TransitionTo(float seconds) const { Audio().TransitionTo(snapshot, seconds); }
};

/// The volume and brightness sliders, as both the main menu and the game's settings have them.
class PlayerSettings : public Component {
public:
    static constexpr MixerState Normal{AudioSnapshot::Normal};
    static constexpr MixerState InMenu{AudioSnapshot::InMenu};
    static constexpr MixerState Mute{AudioSnapshot::Mute};
    static constexpr AudioGroup sfxMixer = AudioGroup::Sound;

    static constexpr std::string_view soundKey = "soundVolume";
    static constexpr std::string_view musicKey = "musicVolume";
    static constexpr std::string_view brightnessKey = "masterBrightness";

    Field<Slider> soundSlider{"soundSlider"};
    Field<Slider> musicSlider{"musicSlider"};
    Field<Slider> brightnessSlider{"brightnessSlider"};
    Field<Brightness> brightnessEffect{"brightnessEffect"};

    void SoundVolumeSlider(float sound);
    void MusicVolumeSlider(float music);
    void BrightnessSlider(float brightness);

protected:
    /// `decibelsPerDecade`: how much quieter a tenth of a slider is than all of it.
    explicit PlayerSettings(float decibelsPerDecade) : decibelsPerDecade_(decibelsPerDecade) {}

    /// Puts the sliders, the mixer and the screen where the player left them.
    void ApplyStoredSettings();

private:
    void SetVolume(std::string_view parameter, float volume) const;

    float decibelsPerDecade_;
};

}  // namespace wm
