// Building the rocket: one hour of real time, kept in the preferences.
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "platform/scene/Emitter.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Runs the production of a rocket against the real clock, so it goes on while the panel is closed.
// The total length is kept in the preferences and the start in LastProduceTimeChange; progress is
// worked out from these two rather than counted. Production starts or resumes the timer, a
// one-second routine checks it while the panel is shown, and FinishRocketProduction stores the
// rocket and removes the timer. isEndProduce is true when no timer runs, and it also stops the
// three welding routines.
constexpr const char* durationKey = "ProduceDeadLine";
constexpr float productionSeconds = 3600, spedUpSeconds = 0.01f;

}  // namespace

void RocketLabManager::Production() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Furnish(avatarLight | largeRocket | statBars | nextButton, *productionPanel);
    drawMyProductionRocket->DrawRocket(upgradeItemsSystem->rocketIndex);
    drawMyProductionRocket->skeen->Show();
    Present(*productionPanel, "Production", [this] { RocketTypeOn(); });
    LeadNextTo([this] { RocketLabOff(); });
    // A finished rocket is shown as it is, with no timer started for it.
    if (LabModel().isProduced) return;

    drawMyProductionRocket->ShowLettering(false);
    speedUpTimer_btn->Show();
    ShowBuilt(0);
    // No timer is running, so this visit starts one. Otherwise the stored length is read back and
    // the old start time stays in force.
    if (isEndProduce) {
        StartProduceTimer(productionSeconds);
    } else {
        produceTime = Prefs().GetFloat(durationKey);
        UpdateRocketProduceProgress();
    }
}

void RocketLabManager::StartProduceTimer(float seconds) {
    Prefs().SetFloat(durationKey, seconds);
    produceTime = seconds;
    LastProduceTimeChange.SetToNow();
    // Must be false before the call below, which returns at once when production is over.
    isEndProduce = false;
    UpdateRocketProduceProgress();
}

void RocketLabManager::UpdateRocketProduceProgress() {
    if (isEndProduce) return;
    ShowWelders(true);
    // Restart replaces the routines of an earlier visit, so reopening the panel does not double
    // the ticks or the welding sounds.
    Restart(productionTicks_, ProduceTimerStateUpdater());
    Restart(rocketWelding_[0], RocketSoundZvarkaFS());
    Restart(rocketWelding_[1], RocketSoundZvarkaSS());
    Restart(rocketWelding_[2], RocketSoundZvarkaP());
}

Routine RocketLabManager::RocketSoundZvarkaFS() {
    return Weld({rocketProductionPanel, &isEndProduce, vfxRocketFSZvarka1, vfxRocketFSZvarka2, {0.5f, 2}, {1, 3}});
}

// Begins with emitter 2 and hands over to 1, the reverse of RocketSoundZvarkaFS.
Routine RocketLabManager::RocketSoundZvarkaSS() {
    return Weld({rocketProductionPanel, &isEndProduce, vfxRocketSSZvarka2, vfxRocketSSZvarka1, {0.5f, 1}, {1, 2}});
}

// Has one emitter, so its first phase is a pause without sparks; Weld accepts the null.
Routine RocketLabManager::RocketSoundZvarkaP() {
    return Weld({rocketProductionPanel, &isEndProduce, nullptr, vfxRocketPZvarka, {0.5f, 1.5f}, {0.3f, 1.5f}});
}

// Checks the timer without the panel's routine, so a rocket whose time ran out while the panel was
// closed is finished here.
void RocketLabManager::CheckProductionSoon() {
    After(0.3f, [this] {
        produceTime = Prefs().GetFloat(durationKey);
        UpdateProduceTimerState();
    });
}

Routine RocketLabManager::ProduceTimerStateUpdater() {
    while (productionPanel->IsShown()) {
        UpdateProduceTimerState();
        co_await Seconds(1);
    }
}

// With 3600 seconds to run and 900 gone, progress is 0.25. The test for a length of zero or less
// also keeps the division below from dividing by zero.
void RocketLabManager::UpdateProduceTimerState() {
    const std::optional<double> elapsed = LastProduceTimeChange.SecondsElapsed();
    isEndProduce = !elapsed || produceTime <= 0 || *elapsed >= produceTime;
    // No start time means that no timer runs, so there is nothing to finish. This keeps a finished
    // rocket from being finished again on the next tick.
    if (!elapsed) return;
    if (isEndProduce) return FinishRocketProduction();

    rocketProgress = static_cast<float>(*elapsed / produceTime);
    if (productionPanel->IsShown()) ShowBuilt(rocketProgress);
    UpdateProduceTimerUI();
}

void RocketLabManager::UpdateProduceTimerUI() {
    const std::optional<double> elapsed = LastProduceTimeChange.SecondsElapsed();
    if (elapsed && statusTimer_txt->IsShown()) statusTimer_txt->SetText(CountdownText(produceTime - *elapsed));
}

// Fills the pieces to the given share and moves the welding anchors to the edge of the fill: at
// 0.5, a piece 200 wide has its anchor at 100. The two lists go by the same index.
void RocketLabManager::ShowBuilt(float share) {
    for (std::size_t part = 0; part < rocketItems.size(); ++part) {
        Image& image = *rocketItems[part];
        image.SetFill(share);
        rocketItemFirstStageVfx[part]->SetX(image.GetFill() * image.GetPlacement().size.x);
    }
}

void RocketLabManager::ShowWelders(bool shown) {
    for (const Ref<Node>& anchor : rocketItemFirstStageVfx) anchor->SetVisible(shown);
}

// Takes its settings by value, because the routine outlives the call and a reference to the
// caller's temporary would dangle after the first wait. isOver is a pointer so that the loop sees
// the end of production.
Routine RocketLabManager::Weld(Welding welding) {
    const auto handOver = [](const Ref<Emitter>& from, const Ref<Emitter>& to) {
        if (from) from->Stop();
        if (to) to->Play();
        SoundManager::PlaySound(Sound::Zvarka);
    };
    while (!*welding.isOver) {
        if (welding.scene->IsShown()) {
            handOver(welding.second, welding.first);
            co_await Seconds(Rng().Range(welding.firstSeconds[0], welding.firstSeconds[1]));
            // Checked again because production may have ended, or the panel closed, during the
            // wait.
            if (!*welding.isOver && welding.scene->IsShown()) handOver(welding.first, welding.second);
        }
        co_await Seconds(Rng().Range(welding.secondSeconds[0], welding.secondSeconds[1]));
    }
}

void RocketLabManager::SpeedUpTimeAds() {
    SoundManager::PlaySound(Sound::ButtonClick);
    ReduceTimer(spedUpSeconds);
}

// The argument becomes the new total length, not an amount taken off. With 0.01 the elapsed time
// already exceeds it, so the next check finishes the rocket.
void RocketLabManager::ReduceTimer(float seconds) {
    produceTime = seconds;
    Prefs().SetFloat(durationKey, seconds);
    Prefs().Save();
}

void RocketLabManager::FinishRocketProduction() {
    SoundManager::PlaySound(Sound::MessageOn);
    // The rocket is on file before its timer is gone, so that nothing in between can lose it.
    LabModel().isProduced = true;
    rocketSaveLoadData->SaveRocketData();
    Prefs().DeleteKey(durationKey);
    LastProduceTimeChange.Set(std::nullopt);
    Prefs().Save();

    speedUpTimer_btn->Hide();
    statusTimer_txt->SetText(CountdownText(0));
    drawMyProductionRocket->ShowLettering(true);
    rocketProgress = 0;
    ShowBuilt(1);
    ShowWelders(false);
    RocketReady();
}

void RocketLabManager::RocketReady() { Notice().SetText("Rocket Ready!"); }

}  // namespace wm
