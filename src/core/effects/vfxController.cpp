/*
 * Spawns effects from templates and sets timers that destroy them by tag. The celebrations share
 * the current star, level and background fields, which are set before the spawning reads them.
 */
#include "core/effects/vfxController.h"

#include "core/effects/starFxController.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Scene.h"

namespace wm {

void vfxController::Celebrate(int starFx, int starsLit, int bgFx) {
    currentStarFx = starFx;
    currentLevel = starsLit;
    currentBgFx = bgFx;
    SoundManager::PlaySound(Sound::VictoryFx);
    PlayStarFX();
    After(0.2f, [this] {
        SpawnBackground(firework);
        SoundManager::PlaySound(Sound::Firework);
    });
    // The firework starts 0.2 seconds late and has its own tag, so it can outlast the stars by
    // half a second.
    DismissAfter(4, effectsTag);
    DismissAfter(4.5f, fireworkTag);
}

// Clears the effects still on the stage, then spawns again from the stored fields, so a call on
// its own repeats the last celebration.
void vfxController::PlayStarFX() {
    Dismiss(effectsTag);
    SpawnBackground(currentBgFx);
    SpawnStars(currentStarFx, currentLevel);
}

void vfxController::FxHearts3() {
    Celebrate(hearts, 3, heartRays);
    DismissAfter(9, raysTag);
}

void vfxController::Confetti(float seconds) {
    SoundManager::PlaySound(Sound::Confetti);
    After(0.3f, [this] { SpawnBackground(confetti); });
    DismissAfter(seconds, confettiTag);
}

void vfxController::FxCoins() {
    SoundManager::PlaySound(Sound::Coins);
    After(0.3f, [this] { SpawnBackground(coins); });
    DismissAfter(3.5f, effectsTag);
}

void vfxController::Pin(int bgFx, Vec2 point, float seconds) {
    SoundManager::PlaySound(Sound::PinOn);
    SpawnBackground(bgFx, point);
    DismissAfter(seconds, effectsTag);
}

void vfxController::FxCardsSmoke(float x, float y, float /*z*/) {
    SoundManager::PlaySound(Sound::PinOn);
    // The smoke is the plain card's effect, under a tag of its own so that it is cleared up.
    Node& smoke = SpawnStars(casualCard, 1);
    smoke.SetTag(std::string(smokeTag));
    smoke.SetPosition({x, y});
    DismissAfter(1, smokeTag);
}

void vfxController::RevealCard(int starFx) {
    SoundManager::PlaySound(Sound::PinOn);
    After(0.5f, [] { SoundManager::PlaySound(Sound::MessageOff); });
    SpawnStars(starFx, 1);
    DismissAfter(1, cardTag);
}

Node& vfxController::SpawnStars(int starFx, int starsLit) {
    // The template must run first: a star controller made by it puts itself in
    // `myStarFxController`, and the count is meant for that new one.
    Node& effect = starFxTemplates.at(static_cast<std::size_t>(starFx))(*stage);
    starFxController::myStarFxController->ea = starsLit;
    return effect;
}

void vfxController::SpawnBackground(int bgFx, Vec2 point) {
    if (currentBgFx != none) bgFxTemplates.at(static_cast<std::size_t>(bgFx))(*stage).SetPosition(point);
}

void vfxController::Dismiss(std::string_view tag) { Scene::Current().DestroyByTag(tag); }

void vfxController::DismissAfter(float seconds, std::string_view tag) {
    // The timer keeps a view of the tag, not a copy, so the text must outlive the wait; the tag
    // constants do.
    After(seconds, [tag] { Dismiss(tag); });
}

}  // namespace wm
