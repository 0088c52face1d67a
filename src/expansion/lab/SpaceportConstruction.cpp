// Building the spaceport: two minutes of real time, kept in the preferences.
#include "expansion/lab/SpaceportConstruction.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/lab/Welding.h"
#include "expansion/rockets/RocketPanels.h"
#include "platform/scene/Emitter.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wm {
namespace {

constexpr const char* durationKey = "StarBaseDeadLine";
constexpr float constructionSeconds = 120;
constexpr float cradleX = -16, cradleClimb = 550;
/// From the end of a construction until the crane is out of sight.
constexpr float craneLeavingSeconds = 12;

}  // namespace

// The timer starts only when the crane arrives, so leaving during its drive leaves a site on
// record with no stamp. The last line recognises this by the ended flag and sends the crane again.
void SpaceportConstruction::Resume() {
    Restart(siteTicks_, StarBaseTimerStateUpdater());
    StarBaseUpdater();
    // The player left while the crane was still on its way to the first site.
    if (Record().starBaseAmount > 0 && !Record().isStarBaseBuilded && isEndStarBaseBuild) StartStarBaseBuild();
}

void SpaceportConstruction::StartStarBaseBuild() {
    // Cancels the site refresh still due from a construction that has just finished, so that it
    // cannot fall into the new one.
    StopRoutine(craneLeaving_);
    ShowSite(0);
    ShowCradle(0);
    StopRedLight();
    starBaseFlag->Hide();
    SoundManager::PlaySound(Sound::CraneMove);
    starBaseCrane->CancelTweens();
    starBaseCrane->Show();
    starBaseCrane->MoveXTo(craneAtTower, 8);
    // With no timer running, the crane's arrival starts one. With one running, only the picture is
    // brought up to date and the start stamp stays.
    if (isEndStarBaseBuild) {
        Restart(craneArrival_, CraneArrives());
    } else {
        UpdateStarBaseProgress();
    }
}

Routine SpaceportConstruction::CraneArrives() {
    // The crane's drive takes 8 seconds, so it stands for one second before the sparks and the
    // timer start. The drive is not part of the two minutes.
    co_await Seconds(9);
    cradleSparks->Show();
    StartStarBaseTimer(constructionSeconds);
}

void SpaceportConstruction::StartStarBaseTimer(float specialDeadLine) {
    Prefs().SetFloat(durationKey, specialDeadLine);
    LastStarBaseTimeChange.SetToNow();
    // The flag must be false before the ticks restart, since their loop ends as soon as it is
    // true.
    isEndStarBaseBuild = false;
    Restart(siteTicks_, StarBaseTimerStateUpdater());
}

Routine SpaceportConstruction::StarBaseTimerStateUpdater() {
    while (!isEndStarBaseBuild) {
        UpdateStarBaseTimerState();
        co_await Seconds(1);
    }
}

void SpaceportConstruction::UpdateStarBaseTimerState() {
    const std::optional<double> elapsed = LastStarBaseTimeChange.SecondsElapsed();
    const float duration = Prefs().GetFloat(durationKey);
    // Without a stamp the flag turns true but nothing is finished, which is the state before a
    // first construction. FinishStarBase clears the stamp, so it runs once per construction, and
    // the progress update after it returns without drawing over the full picture.
    isEndStarBaseBuild = !elapsed || duration <= 0 || *elapsed >= duration;
    if (elapsed && isEndStarBaseBuild) FinishStarBase();
    UpdateStarBaseProgress();
}

void SpaceportConstruction::UpdateStarBaseProgress() {
    const std::optional<double> elapsed = LastStarBaseTimeChange.SecondsElapsed();
    if (isEndStarBaseBuild || !elapsed) return;
    timeStarBaseProgressIndex = Prefs().GetFloat(durationKey);
    // After 30 of 120 seconds the share is 0.25 and the cradle stands at 137.5 of its 550 climb.
    // ShowSite stores the clamped share that ShowCradle then uses, so their order matters.
    ShowSite(timeStarBaseProgressIndex > 0 ? static_cast<float>(*elapsed / timeStarBaseProgressIndex) : 1);
    ShowCradle(starBaseProgress);
    // This runs every second, so the welding is started only if it is not already going; a restart
    // would cut it off at each tick.
    if (!IsRunning(cradleWelding_)) cradleWelding_ = StartRoutine(StarBaseSoundZvarka());
}

Routine SpaceportConstruction::StarBaseSoundZvarka() {
    return Weld({rocketMainPanel_bg, &isEndStarBaseBuild, vfxLulkaZvarka1, vfxLulkaZvarka2, {0.5f, 2}, {1, 3}});
}

// Runs on pausing and on returning alike and only redraws; the ticks decide when the construction
// ends.
void SpaceportConstruction::OnPause(bool) { UpdateStarBaseProgress(); }

void SpaceportConstruction::FinishStarBase() {
    // The result is recorded and the save requested before the stamp goes. If the game stops in
    // between, the remaining stamp lets a later check finish the site again.
    Record().isStarBaseBuilded = true;
    Game::Instance->OnSaveGame();
    LastStarBaseTimeChange.Set(std::nullopt);

    ShowSite(1);
    cradleSparks->Hide();
    starBase_lulka->MoveYTo(0, 4);
    starBaseCrane->Show();
    // The cradle needs 4 seconds to come down, so the crane waits 5 before its 7-second drive.
    // Together they make the 12 of craneLeavingSeconds, after which the site is redrawn at rest.
    starBaseCrane->MoveXTo(craneAway, 7).Delay(5);
    SoundManager::PlaySound(Sound::CraneMove);
    craneLeaving_ = After(craneLeavingSeconds, [this] { StarBaseUpdater(); });
}

void SpaceportConstruction::StarBaseUpdater() {
    // While the crane drives in, the ended flag is still true, and going on would hide the crane
    // in the middle of its way.
    if (IsRunning(craneArrival_)) return;
    const bool isBuilding = !isEndStarBaseBuild;
    StopRedLight();
    starBaseCrane->CancelTweens();
    starBaseCrane->SetX(isBuilding ? craneAtTower : craneAway);
    starBaseCrane->SetVisible(isBuilding);
    cradleSparks->SetVisible(isBuilding);
    if (isBuilding) {
        UpdateStarBaseProgress();
    } else if (Record().isStarBaseBuilded) {
        ShowSite(1);
        ShowCradle(0);
        starBase_redLight->Show();
        starBase_redLight->SetScale(0.3f);
        starBase_redLight->ScaleTo(1, 1).PingPong();
    } else {
        // Neither built nor under construction, so there is no site to show.
        starBase->Hide();
        starBase_img->Hide();
    }
}

// The picture comes from the record's starBaseIndex, so that must hold the chosen site before this
// call.
void SpaceportConstruction::SelectedSraBase() {
    ShowSite(1);
    starBaseFlag->Show();
}

void SpaceportConstruction::ShowSite(float share) {
    // An index outside the list is pulled to its nearest end: 5 with three pictures shows the last
    // one. The list needs at least one picture.
    const int site = std::clamp<int>(Record().starBaseIndex, 0, starBase_sprite.size() - 1);
    starBaseProgress = Clamp01(share);
    starBase->Show();
    starBase_img->Show();
    starBase_img->SetPicture(starBase_sprite[site]);
    starBase_img->SetFill(starBaseProgress);
}

void SpaceportConstruction::ShowCradle(float share) {
    // The descent begun at the end of a construction may still be running and would pull the
    // cradle away from the position set here.
    starBase_lulka->CancelTweens();
    starBase_lulka->SetPosition({cradleX, cradleClimb * share});
}

void SpaceportConstruction::StopRedLight() {
    starBase_redLight->CancelTweens();
    starBase_redLight->Hide();
}

void SpaceportConstruction::StarBasePanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    // Looks at the rocket's timer too, so that its finished flag is current after a visit to this
    // panel.
    rocketLabManager->production.CheckProductionSoon();
    starBaseHint->Hide();
    starBaseBlackBg_btn->Show();
    Unfold(*starBasePanel);
}

void SpaceportConstruction::StarBaseOff() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    starBaseBlackBg_btn->Hide();
    Fold(*starBasePanel);
}

}  // namespace wm
