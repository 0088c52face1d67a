/*
 * Each slider handler applies its value at once and then stores it under its key, from which
 * `ApplyStoredSettings` restores the sliders in a later scene.
 */
#include "core/settings/PlayerSettings.h"

#include <cmath>

#include "core/settings/Brightness.h"
#include "core/sound/SoundManager.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Slider.h"

namespace wm {
namespace {

void Store(std::string_view key, float value) {
    SoundManager::PlaySound(Sound::Slider);
    Prefs().SetFloat(key, value);
}

}  // namespace

void PlayerSettings::SoundVolumeSlider(float sound) {
    SetVolume("SoundVolume", sound);
    Store(soundKey, sound);
}

void PlayerSettings::MusicVolumeSlider(float music) {
    SetVolume("MusicVolume", music);
    Store(musicKey, music);
}

void PlayerSettings::BrightnessSlider(float brightness) {
    brightnessEffect->brightness = brightness;
    Store(brightnessKey, brightness);
}

void PlayerSettings::SetVolume(std::string_view parameter, float volume) const {
    // The scale is logarithmic: at 20 decibels per decade a slider at 1 gives 0 dB and one at 0.1
    // gives -20 dB.
    Audio().SetParameter(parameter, decibelsPerDecade_ * std::log10(volume));
}

// A setting that was never stored counts as 1, the level at which the mixer gets 0 dB.
void PlayerSettings::ApplyStoredSettings() {
    soundSlider->SetValue(Prefs().GetFloat(soundKey, 1));
    musicSlider->SetValue(Prefs().GetFloat(musicKey, 1));
    brightnessSlider->SetValue(Prefs().GetFloat(brightnessKey, 1));
    brightnessEffect->brightness = brightnessSlider->Value();
}

}  // namespace wm
