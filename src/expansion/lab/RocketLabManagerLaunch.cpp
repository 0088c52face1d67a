// A launch from the roll-out to orbit, or to the explosion, and the mission clock.
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/spaceport/Ascent.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/finance/InfoPanel.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Plays a rocket launch as a chain of delayed steps: the transport brings the rocket in, the
// player's refuel leads to the zoom and the countdown, and at zero the outcome is drawn. From
// there a surviving rocket goes through SuccessfulLaunch and a doomed one through RocketBoom, and
// both end in EndLaunch, which unlocks the menu. Update moves the altitude and speed readouts
// beside these steps, and a one-second routine keeps the mission clock. The steps share
// isLaunching_, time, rocketSpeedTimeIndex and speedProgress, which RocketPreset and LiftOff must
// have set before the flight reads them.
constexpr int countdownFrom = 10;
// Seconds the readouts take to climb to their final values. The doomed figure also marks a failed
// launch, because SmokeAndFireOn and Update compare rocketSpeedTimeIndex with it, so the two
// values must differ.
constexpr int doomedFlightSeconds = 4, fullFlightSeconds = 27;
constexpr float doomedAltitude = 15, doomedSpeed = 358;

/// Where the rocket's tail is on the pad, and on the transport.
constexpr float tailOnPad = -typeLength / 2, tailOnTransport = tailOnPad - 30;
constexpr float upright = 90, zoomedOut = 0.72f, dimPadLight = 0.3f;

// Cancels what the node is still animating first, so that an earlier fade or pulse cannot go on
// pulling at the opacity. Zero seconds sets the opacity at once.
void FadeFresh(Node& node, float opacity, float seconds) {
    node.CancelTweens();
    if (seconds <= 0) return node.SetOpacity(opacity);
    node.FadeTo(opacity, seconds);
}

}  // namespace

RocketIndex& RocketLabManager::LaunchModel() const { return Model(Record().rocketLaunchIndex); }

void RocketLabManager::Report(float missionFill, std::string_view status) {
    infoFill_img->SetFill(missionFill);
    infoDynemic_txt->SetText(status);
}

void RocketLabManager::SetMenuUsable(bool usable) {
    for (const Ref<Button>& button : allMainMenu_btns) button->SetUsable(usable);
}

// The delays below all count from this call, so a change to one tween's length means checking the
// steps after it.
void RocketLabManager::RocketSetUpOnStarbase() {
    drawMyLaunchRocket->DrawRocket(Record().rocketLaunchIndex);
    RocketPreset();
    isLaunching_ = true;
    SetMenuUsable(false);

    SoundManager::PlaySound(Sound::RocketMoveToStarBase);
    transportLights[0]->FadeTo(0, 0.5f).With(Ease::OutBounce).PingPong();
    transportLights[1]->FadeTo(0, 0.3f).With(Ease::OutBounce).PingPong();
    fullRocket->MoveXTo(0, 13).With(Ease::OutQuad);
    rocketTransport->MoveXTo(0, 13).With(Ease::OutQuad);
    padCrane->MoveXTo(0, 10).Delay(4).With(Ease::OutQuad);
    // The drives end at 13 and the crane arrives at 4 + 10 = 14, so everything stands still before
    // the rocket is shifted.
    After(15, [this] {
        SoundManager::PlaySound(Sound::CraneMove);
        fullRocket->MoveYTo(tailOnPad, 3).With(Ease::InOutSine);
        rocketTransport->MoveXTo(-offStage - typeLength, 10).With(Ease::InCubic);
    });
    // The transport left at 15 and drives for 10 seconds, so it is out of the way when it is
    // hidden.
    After(25, [this] {
        SoundManager::PlaySound(Sound::CraneMove);
        rocketTransport->Hide();
        fullRocket->RotateTo(upright, 13).With(Ease::InOutSine);
        FadeFresh(*starBaseLight, 1, 9);
    });
    // The turn upright takes 13 seconds from 25, so the rocket stands when the crane leaves and
    // the refuel is offered.
    After(38, [this] {
        padCrane->MoveXTo(offStage, 9).With(Ease::InQuad).Then([this] { padCrane->Hide(); });
        Refuel();
    });
}

// Puts the scene back to its starting state whatever the last launch left behind: the movers wait
// off stage, the rocket lies flat, the pad effects are off and the count is back at 10.
void RocketLabManager::RocketPreset() {
    for (const Ref<Node>& mover : {fullRocket, rocketTransport, padCrane}) {
        mover->CancelTweens();
        mover->SetX(offStage);
        mover->Show();
    }
    for (const Ref<Node>& light : transportLights) FadeFresh(*light, 1, 0);
    ascent->Reset();
    rocket->Show();
    fullRocket->SetY(tailOnTransport);
    fullRocket->SetRotation(0);
    ZoomIn(0);
    StopPadEffects(0);
    FadeFresh(*myCompanyName_txt, 1, 0);
    FadeFresh(*lightYellow, 1, 0);

    ClearFlightDisplay();
    Report(0, "Presetting");
    reFuelFill_img->SetFill(0);
    time = countdownFrom;
}

void RocketLabManager::Refuel() {
    reFuel->Show();
    reFuel->ScaleXTo(1, 0.5f).Delay(2);
    After(2, [] { SoundManager::PlaySound(Sound::MessageSciFiOn); });
    reFuel_btn->SetUsable(true);
    reFuel_btn->onTap.Replace([this] { StartRefuel(); });
}

void RocketLabManager::StartRefuel() {
    SoundManager::PlaySound(Sound::OkButton);
    reFuel_btn->SetUsable(false);
    fuel_.Start({.seconds = 9,
        .coins = -fuelPrice,
        .draw = [this](float progress) { reFuelFill_img->SetFill(progress); },
        .then = [this] { FinishRefuel(); }});
}

void RocketLabManager::FinishRefuel() {
    // EndCutOffLaunch clears isLaunching_ before it finishes the fuel, so a refuel that ends that
    // way does not set off the zoom and the countdown.
    if (!isLaunching_) return;
    reFuelFill_img->SetFill(1);
    Report(0.1f, "Refuel finished");
    reFuel->ScaleXTo(0, 0.3f).Delay(1);
    After(1, [] { SoundManager::PlaySound(Sound::MessageSciFiOn); });
    After(1.5f, [this] { reFuel->Hide(); });
    After(2, [this] { ZoomOut(); });
}

// The zoom is done after 5 seconds and the count starts at 6. The voice at 7.2 falls just after
// the count has changed to 9.
void RocketLabManager::ZoomOut() {
    starBase->ScaleTo(zoomedOut, 5).With(Ease::InOutSine);
    After(6, [this] { StartRoutine(CountDownTimerStart()); });
    After(7.2f, [] { SoundManager::PlaySound(Sound::RocketCountDownAndLiftOff); });
}

// Cancels the tweens on the base first, so that a zoom out still under way does not work against
// this one.
void RocketLabManager::ZoomIn(float seconds) {
    starBase->CancelTweens();
    if (seconds <= 0) return starBase->SetScale(1);
    starBase->ScaleTo(1, seconds).With(Ease::InOutSine);
}

// Shows 10 down to 1, then "Start!" at zero, one second apart. The loop leaves time at -1, and
// RocketPreset must set it again before the next count.
Routine RocketLabManager::CountDownTimerStart() {
    Label& label = *countDownTimer_txt;
    for (; time >= 0; --time) {
        label.SetText(time > 0 ? std::to_string(time) : "Start!");
        label.SetScale(0.4f);
        label.ScaleTo(1, 0.5f).With(Ease::OutBack);
        if (time == 0) {
            label.ScaleTo(0, 0.5f).Delay(2);
            SmokeAndFireOn();
            LiftOff();
        }
        co_await Seconds(1);
    }
}

void RocketLabManager::SmokeAndFireOn() {
    padSmoke->Show();
    After(1, [this] {
        // Read a second after the count ends. LiftOff is called right after SmokeAndFireOn, so the
        // outcome has been drawn by then.
        ascent->Begin(rocketSpeedTimeIndex == doomedFlightSeconds);
        padFire->Show();
    });
    After(4, [this] {
        Report(0.2f, "Engine ingnition");
        FadeFresh(*myCompanyName_txt, 0, 20);
        startFire_vfx->Show();
        FadeFresh(*padGlow, 1, 2);
        launchShakeUI_anim->SetFlag("isShaking", true);
        T_Time_Start();
    });
}

// Draws the outcome once and stores it as the flight's length, which the later steps read back as
// survived or doomed.
void RocketLabManager::LiftOff() {
    const bool survives = SurvivesLaunch(LaunchModel().currentReliabilityIndex, Rng());
    rocketSpeedTimeIndex = survives ? fullFlightSeconds : doomedFlightSeconds;
    if (survives) {
        SuccessfulLaunch();
    } else {
        After(9, [] { SoundManager::PlaySound(Sound::RocketProblem); });
        After(14, [this] { RocketBoom(); });
    }
    // The flight is counted and saved here for both outcomes. A model that has used up its flights
    // is reset before the save, so the saved data already holds the reset.
    After(4, [this] {
        Report(0.35f, "Lift off started");
        ++LaunchModel().currentLaunch;
        if (FlightsLeft(LaunchModel()) <= 0) DropToRocketDefault();
        rocketSaveLoadData->SaveRocketData();
    });
    // From here the readouts climb for 4 or 27 seconds, reaching the top at 14 for a doomed
    // flight, as the rocket explodes, and at 37 for a successful one.
    After(10, [this] { isRocketSpeed = true; });
}

// Adds each frame's share of the flight's length. Two seconds into a doomed flight the progress is
// 2 / 4 = 0.5, which shows an altitude of 7.5 and a speed of 179.
void RocketLabManager::Update(float seconds) {
    if (!isRocketSpeed) return;
    speedProgress = Clamp01(speedProgress + seconds / static_cast<float>(rocketSpeedTimeIndex));
    const bool isDoomed = rocketSpeedTimeIndex == doomedFlightSeconds;
    const float fill = speedProgress * (isDoomed ? 0.25f : 0.5f) / 100;
    infoAltitudeFill_img->SetFill(fill);
    infoSpeedFill_img->SetFill(fill);
    infoAltitude_txt->SetText(Grouped(speedProgress * (isDoomed ? doomedAltitude : LaunchModel().currentAltitude)));
    infoSpeed_txt->SetText(
        Grouped(speedProgress * (isDoomed ? doomedSpeed : static_cast<float>(LaunchModel().currentSpeed))));
    // The final values are written before the progress returns to zero, so the readouts keep them
    // until ClearFlightDisplay.
    if (speedProgress < 1) return;
    speedProgress = 0;
    isRocketSpeed = false;
}

void RocketLabManager::SuccessfulLaunch() {
    After(15, [this] {
        SoundManager::PlaySound(Sound::RocketFlyTime);
        Report(0.5f, "Max-Q \nMaximum dynamic \npressure");
    });
    After(17, [this] {
        Report(0.7f, "Boost back");
        launchShakeUI_anim->SetFlag("isShaking", false);
    });
    After(37, [] { SoundManager::PlaySound(Sound::RocketSuccessClamp); });
    After(39, [this] {
        StopPadEffects(0);
        Report(0.8f, "Entry burn");
        RocketLaunchOff();
        RocketContractExecution();
    });
}

void RocketLabManager::RocketContractExecution() {
    SaveData& record = Record();
    // A launch without a signed contract brings no reward and no greeting.
    if (!record.isRocketContractInProgress) return;
    if (record.signedContractIndex == satelliteClient) {
        record.skyNetSatelitesAmount = SaturatingAdd(record.skyNetSatelitesAmount, satellitesPerLaunch);
    }
    // Cleared before the save, so that a later launch does not carry out the same contract again.
    record.isRocketContractInProgress = false;
    Game::Instance->OnSaveGame();
    payout_.Start({.seconds = 5, .coins = record.contractReward, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    rocketContract->ContractGreetingBoxOn();
}

// Hides the launch panel once the 0.3-second zoom is over, and ends the launch when the 4-second
// descent is.
void RocketLabManager::RocketLaunchOff() {
    rocket->Hide();
    ascent->Descend(4);
    ZoomIn(0.3f);
    After(0.3f, [this] { myRocketLaunchPanel->Hide(); });
    After(4, [this] { EndLaunch(); });
}

// Runs 14 seconds after lift-off. The message follows at 17, the descent at 19 and EndLaunch at
// 23.
void RocketLabManager::RocketBoom() {
    SoundManager::PlaySound(Sound::Explosion);
    launchShakeUI_anim->SetFlag("Boom", true);
    ascent->Stop();
    // Taken after the ascent has stopped and before the rocket is hidden, so the blast appears
    // where the rocket was last seen.
    rocketExplosion->SetPosition(rocket->Position());
    rocketExplosion->Show();
    rocket->Hide();
    StopPadEffects(5);
    FadeFresh(*lightYellow, 0, 5);
    // If the readouts are still climbing, the next Update shows their final values and stops them.
    speedProgress = 1;

    After(3, [this] { MissonFailedMessageOn(); });
    After(5, [this] {
        launchShakeUI_anim->SetFlag("isShaking", false);
        launchShakeUI_anim->SetFlag("Boom", false);
        ascent->Descend(4);
        ZoomIn(4);
        After(4, [this] { EndLaunch(); });
        DropToRocketDefault();
        rocketSaveLoadData->SaveRocketData();
    });
}

void RocketLabManager::MissonFailedMessageOn() {
    SoundManager::PlaySound(Sound::MissonFailed);
    Flash(*warningMissonFailed_txt, {.scaling = 0.2f, .leavesAt = 3, .hiddenAt = 3.2f});
}

void RocketLabManager::DropToRocketDefault() { ResetModel(LaunchModel()); }

void RocketLabManager::StopPadEffects(float fadeSeconds) {
    startFire_vfx->Hide();
    padSmoke->Hide();
    padFire->Hide();
    FadeFresh(*padGlow, 0, fadeSeconds);
    FadeFresh(*starBaseLight, dimPadLight, fadeSeconds);
}

void RocketLabManager::EndLaunch() {
    isLaunching_ = false;
    SetMenuUsable(true);
    rocketExplosion->Hide();
    myRocketLaunchPanel->Hide();
    FadeFresh(*myCompanyName_txt, 1, 1);
    ClearMissionClock();
    ClearFlightDisplay();
    rocketContract->ContractRocketUpdaater();
}

// Brings the scene to rest without playing the remaining steps, then goes through EndLaunch like a
// launch that ran its course.
void RocketLabManager::EndCutOffLaunch() {
    isLaunching_ = false;
    fuel_.Finish();
    for (const Ref<Node>& leftover : {rocket, rocketTransport, padCrane, reFuel}) leftover->Hide();
    reFuel->CancelTweens();
    // Folded to zero width, from which the next Refuel opens it.
    reFuel->SetScale({0, 1});
    countDownTimer_txt->CancelTweens();
    countDownTimer_txt->SetScale(0);
    launchShakeUI_anim->SetFlag("isShaking", false);
    launchShakeUI_anim->SetFlag("Boom", false);
    ascent->Reset();
    ZoomIn(0);
    StopPadEffects(0);
    EndLaunch();
}

void RocketLabManager::ClearFlightDisplay() {
    isRocketSpeed = false;
    speedProgress = 0;
    infoAltitude_txt->SetText("0");
    infoSpeed_txt->SetText("0");
    infoAltitudeFill_img->SetFill(0);
    infoSpeedFill_img->SetFill(0);
    Report(0, "Stend by");
}

void RocketLabManager::T_Time_Start() {
    LastTTime.SetToNow();
    // Replaces the ticks of an earlier flight, so that two routines do not update the clock
    // together.
    Restart(missionTicks_, T_Time_StateUpdater());
}

Routine RocketLabManager::T_Time_StateUpdater() {
    for (;;) {
        Update_T_Time_State();
        co_await Seconds(1);
    }
}

// An unset clock counts as finished and is left alone. One that has run out is cleared once, after
// which it is unset too.
void RocketLabManager::Update_T_Time_State() {
    const std::optional<double> secondsLeft = LastTTime.SecondsLeft(totalFlyingTime);
    t_Time_Finished = !secondsLeft || *secondsLeft <= 0;
    if (secondsLeft && t_Time_Finished) {
        ClearMissionClock();
        // During a launch the readouts belong to the flight in progress, so an expired clock must
        // not wipe them.
        if (!isLaunching_) ClearFlightDisplay();
    }
    UpdateT_TimeUI();
}

void RocketLabManager::UpdateT_TimeUI() {
    // Ticks and clock are a hair apart; rounding keeps the display from skipping a second.
    if (!t_Time_Finished) t_Time_txt->SetText("T+" + CountdownText(RoundToInt(LastTTime.SecondsElapsed().value_or(0))));
}

void RocketLabManager::ClearMissionClock() {
    t_Time_Finished = true;
    LastTTime.Set(std::nullopt);
    t_Time_txt->SetText("T+" + CountdownText(0));
}

}  // namespace wm
