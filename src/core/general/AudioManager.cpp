/*
 * Plays music through two looping sources, of which one is active, and fades between tunes with
 * routines. A plain fade stays on the active source, while a cross-fade swaps the two. The name of
 * the coming tune is kept until the fade is done, so that a scene ending midway can finish it.
 */
#include "core/general/AudioManager.h"

#include "core/general/Ramping.h"
#include "platform/scene/Scene.h"
#include "platform/ui/View.h"

namespace wm {

void AudioManager::Source::Play(std::string_view tune) {
    Audio().Stop(voice);
    // The copy is made before the assignment, which matters when `ResumeIfSilent` passes a view of
    // `clip` itself.
    clip = std::string(tune);
    voice = Audio().Start(clip, {.group = AudioGroup::Music, .loop = true, .volume = volume});
}

void AudioManager::Source::ResumeIfSilent() {
    if (!clip.empty() && !Audio().IsPlaying(voice)) Play(clip);
}

void AudioManager::Source::SetVolume(float level) {
    // Kept so that the next `Play` starts at this level.
    volume = level;
    Audio().SetVolume(voice, level);
}

AudioManager& AudioManager::Instance() {
    if (Component* existing = ComponentMaker::FindFirst(typeid(AudioManager))) {
        return static_cast<AudioManager&>(*existing);
    }
    // On a node at once, so that the caller's fade can start.
    auto& player = Make<AudioManager>();
    Scene::Current().Root().Add(New<Node>().Named("Spawned AudioManager").Carry(player));
    return player;
}

AudioManager::Source& AudioManager::Active() { return firstMusicSourceIsActive ? *musicSource : *musicSource2; }

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = volume;
    musicSource->SetVolume(volume);
    musicSource2->SetVolume(volume);
}

void AudioManager::PlayMusicWithFade(std::string clip, float transitionTime) {
    nextClip_ = clip;
    StartRoutine(FadeThrough(std::move(clip), transitionTime));
}

void AudioManager::PlayMusicWithCrossFade(std::string clip, float transitionTime) {
    nextClip_ = clip;
    StartRoutine(CrossFade(std::move(clip), transitionTime));
}

Routine AudioManager::FadeThrough(std::string clip, float seconds) {
    Source& source = Active();
    // The music volume is read at each step, so a change during the fade takes effect.
    const auto fall = [&source](float share) { source.SetVolume(musicVolume * (1 - share)); };
    const auto rise = [&source](float share) { source.SetVolume(musicVolume * share); };
    source.ResumeIfSilent();
    co_await Ramping(seconds, fall);
    source.Play(clip);
    co_await Ramping(seconds, rise);
    nextClip_.clear();
}

Routine AudioManager::CrossFade(std::string clip, float seconds) {
    Source& leaving = Active();
    // Swapped before the first wait, so that `Active` already means the coming source if the scene
    // ends midway.
    firstMusicSourceIsActive = !firstMusicSourceIsActive;
    Source& coming = Active();
    const auto cross = [&](float share) {
        // At a volume of 0.8 and a share of 0.25, the old tune plays at 0.6 and the new one at
        // 0.2.
        leaving.SetVolume(musicVolume * (1 - share));
        coming.SetVolume(musicVolume * share);
    };
    leaving.ResumeIfSilent();
    coming.Play(clip);
    co_await Ramping(seconds, cross);
    Audio().Stop(leaving.voice);
    nextClip_.clear();
}

/// A fade cannot go on without its scene, so it jumps to its end.
void AudioManager::OnSceneEnding() {
    // An empty name means that no fade is under way.
    if (nextClip_.empty()) return;
    Audio().Stop(firstMusicSourceIsActive ? musicSource2->voice : musicSource->voice);
    // Only a plain fade still falling has the old tune here; otherwise the new one is playing and
    // must not start over.
    if (Active().clip != nextClip_) Active().Play(nextClip_);
    Active().SetVolume(musicVolume);
}

}  // namespace wm
