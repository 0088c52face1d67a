/*
 * Runs the sparks of the buildings as one routine per welder, each taking turns between a random
 * rest and a random burst. The backgrounds differ only in which emitters they hand over and which
 * ownership flag they watch. Starting and stopping both end every routine of the component first,
 * so a new start replaces the last one.
 */
#include "core/effects/BgAnimation.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Emitter.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

constexpr float shortestSpell = 2, longestRest = 5;
constexpr float longestSpell = 7, longestSpellInSmallOffice = 5;

}  // namespace

void WeldingBackground::StartWelding(const std::vector<Welder>& welders) {
    // Without this a second call would leave two routines driving the same sparks.
    StopAllRoutines();
    for (const Welder& welder : welders) {
        welder.sparks->Show();
        if (welder.hammer) welder.hammer->Show();
        StartRoutine(Weld(welder, longestSpell));
    }
}

void WeldingBackground::StopWelding(const std::vector<Welder>& welders) {
    StopAllRoutines();
    for (const Welder& welder : welders) {
        welder.sparks->Hide();
        if (welder.hammer) welder.hammer->Hide();
    }
}

// The welder is taken by value, because the routine outlives the caller's list. Ownership is read
// once a round, so a change can go unnoticed for up to 12 seconds: a rest of 5 and a burst of 7.
// Once the check fails the routine is over, and only a new start welds again.
Routine WeldingBackground::Weld(Welder welder, float longestBurst) {
    while (building_ == nullptr || Record().*building_) {
        welder.sparks->Stop();
        co_await Seconds(Rng().Range(shortestSpell, longestRest));
        welder.sparks->Play();
        if (welder.hammer) welder.hammer->Play();
        co_await Seconds(Rng().Range(shortestSpell, longestBurst));
    }
}

void OfficeBackground::SetHammering(bool hammering) {
    // While the man is hidden his flag keeps its last value.
    if (hummerMan->IsShown()) hammerAnim->SetFlag("Active", hammering);
}

// With no building to watch, this loop runs until the routines are stopped.
void BgAnimation::Start() { StartRoutine(Weld({vfxZvarka}, longestSpellInSmallOffice)); }

void BgAnimation::HammerAnimOn() {
    SetHammering(true);
    vfxZvarka->Show();
    // The office comes back more often than it leaves; one welder must not weld as two.
    StopAllRoutines();
    StartRoutine(Weld({vfxZvarka}, longestSpellInSmallOffice));
}

void BgAnimation::HammerAnimOff() {
    SetHammering(false);
    StopWelding({{vfxZvarka}});
}

BgAnimationOfficeUpdate::BgAnimationOfficeUpdate() : OfficeBackground(&SaveData::isOfficeUpdate) {}

void BgAnimationOfficeUpdate::ZvarkaSmallOn() {
    HammerAnimOn();
    StartWelding({{vfxZvarkaSmall1}, {vfxZvarkaSmall2}});
}

void BgAnimationOfficeUpdate::ZvarkaSmallOff() {
    StopWelding({{vfxZvarkaSmall1}, {vfxZvarkaSmall2}});
    HammerAnimOff();
}

// Unlike the small office's method of this name, this one starts no routine; the welding here
// belongs to the two small emitters.
void BgAnimationOfficeUpdate::HammerAnimOn() {
    vfxHumer->Show();
    SetHammering(true);
}

void BgAnimationOfficeUpdate::HammerAnimOff() {
    SetHammering(false);
    vfxHumer->Hide();
}

BgAnimationMiniFactory::BgAnimationMiniFactory() : FactoryBackground(&SaveData::isMiniFactory) {}
BgAnimationMegaFactory::BgAnimationMegaFactory() : FactoryBackground(&SaveData::isMegaFactory) {}
BgAnimationGigaFactory::BgAnimationGigaFactory() : FactoryBackground(&SaveData::isGigaFactory) {}

// The first welder alone carries the hammer, so it strikes with that welder's bursts and not with
// the others'.
auto BgAnimationMiniFactory::Welders() const -> std::vector<Welder> {
    return {{vfxZvarka1, vfxHumer}, {vfxZvarka2}, {vfxZvarka3}};
}

auto BgAnimationMegaFactory::Welders() const -> std::vector<Welder> {
    return {{vfxZvarka1, vfxHumer}, {vfxZvarka2}, {vfxZvarka3}, {vfxZvarka4}};
}

auto BgAnimationGigaFactory::Welders() const -> std::vector<Welder> {
    return {{vfxZvarka1}, {vfxZvarka2}, {vfxZvarka3}, {vfxZvarka4}, {vfxZvarka5}};
}

void ConveirHitSparks::MiddleSpark() {
    vfxMiddle->Play();
    SoundManager::PlaySound(Sound::Zvarka);
}

void ConveirHitSparks::LeftSpark() {
    vfxLeft->Play();
    SoundManager::PlaySound(Sound::Zvarka);
}

void HummerHitSparks::HummerHit() { vfxHummer->Play(); }

}  // namespace wm
