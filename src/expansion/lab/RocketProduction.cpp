// Building the rocket: one hour of real time, kept in the preferences.
#include "expansion/lab/RocketProduction.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/lab/Welding.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr const char* durationKey = "ProduceDeadLine";
// The sped-up duration is a hundredth of a second, so practically any check after it finds the
// time used up.
constexpr float productionSeconds = 3600, spedUpSeconds = 0.01f;

}  // namespace

void RocketProduction::Resume() {
    rocketLabManager->lab.drawMyProductionRocket->ShowLettering(false);
    speedUpTimer_btn->Show();
    ShowBuilt(0);
    // True means that an earlier check found the timer finished or absent, so a new hour begins.
    // Otherwise the stored duration is read back and the build goes on from its old start stamp.
    if (isEndProduce) {
        StartProduceTimer(productionSeconds);
    } else {
        produceTime = Prefs().GetFloat(durationKey);
        UpdateRocketProduceProgress();
    }
}

// Stores a duration and a start stamp rather than the time left, so the build advances while the
// game is closed. The flag must be cleared before the last call, which returns at once on a
// finished build.
void RocketProduction::StartProduceTimer(float seconds) {
    Prefs().SetFloat(durationKey, seconds);
    produceTime = seconds;
    LastProduceTimeChange.SetToNow();
    isEndProduce = false;
    UpdateRocketProduceProgress();
}

void RocketProduction::UpdateRocketProduceProgress() {
    if (isEndProduce) return;
    ShowWelders(true);
    // Each routine is restarted through its stored id, so opening the view again does not leave
    // two tickers or two sets of welders running.
    Restart(productionTicks_, ProduceTimerStateUpdater());
    Restart(rocketWelding_[0], RocketSoundZvarkaFS());
    Restart(rocketWelding_[1], RocketSoundZvarkaSS());
    Restart(rocketWelding_[2], RocketSoundZvarkaP());
}

Routine RocketProduction::RocketSoundZvarkaFS() {
    // Weld gets the flag's address, not its value, so the routine can see the build end while it
    // runs.
    return Weld({rocketProductionPanel, &isEndProduce, vfxRocketFSZvarka1, vfxRocketFSZvarka2, {0.5f, 2}, {1, 3}});
}

Routine RocketProduction::RocketSoundZvarkaSS() {
    return Weld({rocketProductionPanel, &isEndProduce, vfxRocketSSZvarka2, vfxRocketSSZvarka1, {0.5f, 1}, {1, 2}});
}

Routine RocketProduction::RocketSoundZvarkaP() {
    return Weld({rocketProductionPanel, &isEndProduce, nullptr, vfxRocketPZvarka, {0.5f, 1.5f}, {0.3f, 1.5f}});
}

// The duration is read again because produceTime holds 600 until something loads it. After 1200
// seconds of a 3600-second build, a check against 600 would finish the rocket far too early.
void RocketProduction::CheckProductionSoon() {
    After(0.3f, [this] {
        produceTime = Prefs().GetFloat(durationKey);
        UpdateProduceTimerState();
    });
}

Routine RocketProduction::ProduceTimerStateUpdater() {
    // The ticks stop when the panel is hidden, and Resume starts them again. Progress is not lost
    // meanwhile, as each check works from the stamp.
    while (productionPanel->IsShown()) {
        UpdateProduceTimerState();
        co_await Seconds(1);
    }
}

void RocketProduction::UpdateProduceTimerState() {
    const std::optional<double> elapsed = LastProduceTimeChange.SecondsElapsed();
    // No stamp means that nothing is being built: the flag turns true but nothing is finished.
    // Finishing clears the stamp, so a later check stops at the next line and does not announce
    // the rocket twice. A duration of zero or less also ends here, before the division below.
    isEndProduce = !elapsed || produceTime <= 0 || *elapsed >= produceTime;
    if (!elapsed) return;
    if (isEndProduce) return FinishRocketProduction();

    // With 900 of 3600 seconds gone the share is 0.25, and the label counts down from 2700.
    rocketProgress = static_cast<float>(*elapsed / produceTime);
    if (productionPanel->IsShown()) ShowBuilt(rocketProgress);
    UpdateProduceTimerUI();
}

void RocketProduction::UpdateProduceTimerUI() {
    const std::optional<double> elapsed = LastProduceTimeChange.SecondsElapsed();
    if (elapsed && statusTimer_txt->IsShown()) statusTimer_txt->SetText(CountdownText(produceTime - *elapsed));
}

// Fills every part to the same share and puts its welder at the edge of the fill: at 0.25, a part
// 200 wide has its welder at x 50. Each part needs an anchor at the same index.
void RocketProduction::ShowBuilt(float share) {
    for (std::size_t part = 0; part < rocketItems.size(); ++part) {
        Image& image = *rocketItems[part];
        image.SetFill(share);
        rocketItemFirstStageVfx[part]->SetX(image.GetFill() * image.GetPlacement().size.x);
    }
}

void RocketProduction::ShowWelders(bool shown) {
    for (const Ref<Node>& anchor : rocketItemFirstStageVfx) anchor->SetVisible(shown);
}

void RocketProduction::SpeedUpTimeAds() {
    SoundManager::PlaySound(Sound::ButtonClick);
    ReduceTimer(spedUpSeconds);
}

// Shortens only the duration and leaves the start stamp alone. The rocket is not finished here but
// at the next check, which compares the old start with the new duration.
void RocketProduction::ReduceTimer(float seconds) {
    produceTime = seconds;
    Prefs().SetFloat(durationKey, seconds);
    Prefs().Save();
}

void RocketProduction::FinishRocketProduction() {
    SoundManager::PlaySound(Sound::MessageOn);
    // The rocket is on file before its timer is gone, so that nothing in between can lose it.
    LabModel().isProduced = true;
    rocketSaveLoadData->SaveRocketData();
    Prefs().DeleteKey(durationKey);
    LastProduceTimeChange.Set(std::nullopt);
    Prefs().Save();

    speedUpTimer_btn->Hide();
    statusTimer_txt->SetText(CountdownText(0));
    rocketLabManager->lab.drawMyProductionRocket->ShowLettering(true);
    // The stored progress goes back to zero for the next build, while the picture is drawn full by
    // the separate call below.
    rocketProgress = 0;
    ShowBuilt(1);
    ShowWelders(false);
    RocketReady();
}

void RocketProduction::RocketReady() { rocketLabManager->Notice().SetText("Rocket Ready!"); }

}  // namespace wm
