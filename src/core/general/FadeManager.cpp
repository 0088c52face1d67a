/*
 * Moves the opacity of fadeGroup between 0 and 1 in a routine that both FadeIn and FadeOut start,
 * with Ramping as its clock and the follow-up called after the last step.
 */
#include "core/general/FadeManager.h"

#include "core/general/Ramping.h"
#include "platform/ui/Graphic.h"

namespace wm {

void FadeManager::OnCreated() {
    Instance = this;
    fadeGroup->SetOpacity(startWithFade ? 1 : 0);
}

void FadeManager::Start() {
    if (startWithFade) FadeIn(startFadeTime, startFadeColor);
}

void FadeManager::FadeIn(float transitionTime, std::optional<Color> color, Action then) {
    StartRoutine(Fade(0, transitionTime, color, std::move(then)));
}

void FadeManager::FadeOut(float transitionTime, std::optional<Color> color, Action then) {
    StartRoutine(Fade(1, transitionTime, color, std::move(then)));
}

Routine FadeManager::Fade(float endOpacity, float seconds, std::optional<Color> color, Action then) {
    if (color) fadeImage->SetColor(*color);
    // The start is the opposite of the end, whatever opacity is showing now: for endOpacity 0, a
    // share of 0.25 gives Lerp(1, 0, 0.25) = 0.75.
    const auto apply = [this, endOpacity](
                           float share) { fadeGroup->SetOpacity(Lerp(1 - endOpacity, endOpacity, share)); };
    co_await Ramping(seconds, apply);
    if (then) then();
}

}  // namespace wm
