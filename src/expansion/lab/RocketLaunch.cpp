// A launch from the roll-out to orbit, or to the explosion, and the mission clock.
#include "expansion/lab/RocketLaunch.h"

#include <utility>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketRules.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/spaceport/Ascent.h"
#include "expansion/spaceport/LaunchClients.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/finance/InfoPanel.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Plays a launch as one routine, Flight, which RocketSetUpOnStarbase starts: roll-out, refuel,
// countdown, lift-off, then Orbit or Explosion, both ending in EndLaunch. LiftOff draws the
// outcome and SettleFlight books it in the same step, so what follows is display. Update moves the
// altitude and speed readouts beside the routine, and a second routine keeps the mission clock. If
// the canvas is hidden midway, OnHidden settles the money and EndCutOffLaunch later puts the scene
// in order; both go by isLaunching_.
constexpr int countdownFrom = 10;
/// A moment after the countdown's second number, its voice joins in.
constexpr float countdownVoiceAt = 1.2f;
// Seconds the readouts climb. IsDoomed recognises a failed flight by the first value, so the two
// must differ.
constexpr int doomedFlightSeconds = 4, fullFlightSeconds = 27;
constexpr float doomedAltitude = 15, doomedSpeed = 358;

/// Where the rocket's tail is on the pad, and on the transport.
constexpr float tailOnPad = -typeLength / 2, tailOnTransport = tailOnPad - 30;
constexpr float upright = 90, zoomedOut = 0.72f, dimPadLight = 0.3f;

// Cancels what the node is still animating first, so that an old pulse or fade does not work
// against the new opacity. Zero seconds sets it at once.
void FadeFresh(Node& node, float opacity, float seconds) {
    node.CancelTweens();
    if (seconds <= 0) return node.SetOpacity(opacity);
    node.FadeTo(opacity, seconds);
}

}  // namespace

// Turns moments counted from a common start into waits: At(15) followed by At(25) waits 15 seconds
// and then 10. Moments must be asked for in rising order, or the wait comes out negative.
Seconds RocketLaunch::Moments::At(float moment) { return Seconds(moment - std::exchange(now, moment)); }

void RocketLaunch::Start() { ClearFlightDisplay(); }

void RocketLaunch::OnHidden() {
    // The launch's steps end with the canvas. A refuel is paid for only if the rocket lifts off; what lift-off
    // settled is paid out at once.
    if (!isLaunching_) return;
    // isLaunching_ stays set, which is how EndCutOffLaunch later knows that there is a scene to
    // clear up.
    fuel_.Drop();
    payout_.Finish();
}

Node& RocketLaunch::Site() const { return *rocketLabManager->spaceport.starBase; }

RocketIndex& RocketLaunch::LaunchModel() const { return Model(Record().rocketLaunchIndex); }

// Holds for the current flight only once LiftOff has run; until then the value is that of the
// flight before.
bool RocketLaunch::IsDoomed() const { return rocketSpeedTimeIndex == doomedFlightSeconds; }

// True from the first fuel until a second after lift-off, when Flight takes time below zero.
bool RocketLaunch::IsVenting() const { return reFuelFill_img->GetFill() > 0 && time >= 0; }

void RocketLaunch::Report(float missionFill, std::string_view status) {
    infoFill_img->SetFill(missionFill);
    infoDynemic_txt->SetText(status);
}

void RocketLaunch::RocketSetUpOnStarbase() {
    drawMyLaunchRocket->DrawRocket(Record().rocketLaunchIndex);
    // Runs before the routine starts, because Flight moves everything from the positions set here.
    RocketPreset();
    isLaunching_ = true;
    rocketLabManager->SetMenuUsable(false);
    StartRoutine(Flight());
}

Routine RocketLaunch::Flight() {
    // From the set-up: the transport brings the rocket to the pad, and the crane raises it.
    Moments moments;
    SoundManager::PlaySound(Sound::RocketMoveToStarBase);
    transportLights[0]->FadeTo(0, 0.5f).With(Ease::OutBounce).PingPong();
    transportLights[1]->FadeTo(0, 0.3f).With(Ease::OutBounce).PingPong();
    fullRocket->MoveXTo(0, 13).With(Ease::OutQuad);
    rocketTransport->MoveXTo(0, 13).With(Ease::OutQuad);
    padCrane->MoveXTo(0, 10).Delay(4).With(Ease::OutQuad);
    // The drives end at 13 and the crane arrives at 4 + 10 = 14, so all is at rest before the
    // rocket is shifted.
    co_await moments.At(15);
    SoundManager::PlaySound(Sound::CraneMove);
    fullRocket->MoveYTo(tailOnPad, 3).With(Ease::InOutSine);
    rocketTransport->MoveXTo(-offStage - typeLength, 10).With(Ease::InCubic);
    co_await moments.At(25);
    SoundManager::PlaySound(Sound::CraneMove);
    rocketTransport->Hide();
    fullRocket->RotateTo(upright, 13).With(Ease::InOutSine);
    FadeFresh(*starBaseLight, 1, 9);
    // The turn begun at 25 takes 13 seconds, so the rocket stands upright when the crane leaves.
    co_await moments.At(38);
    padCrane->MoveXTo(offStage, 9).With(Ease::InQuad).Then([this] { padCrane->Hide(); });
    Refuel();
    // Refuel opens its panel after a delay of 2 seconds, so the sound at 38 + 2 falls together
    // with it.
    co_await moments.At(40);
    SoundManager::PlaySound(Sound::MessageSciFiOn);

    // The refuel waits for the player's press.
    while (!fuel_.IsRunning()) co_await NextFrame();
    while (fuel_.Progress() < 1) co_await NextFrame();

    // From the end of the refuel.
    FinishRefuel();
    // Starts the count of moments again from zero, since the player's wait has no fixed length.
    moments = {};
    co_await moments.At(1);
    SoundManager::PlaySound(Sound::MessageSciFiOn);
    co_await moments.At(1.5f);
    reFuel->Hide();
    co_await moments.At(2);
    ZoomOut();
    // The zoom runs from 2 to 7, leaving a second of rest before the count.
    co_await moments.At(8);
    co_await CountDownTimerStart();

    // From lift-off.
    SmokeAndFireOn();
    // Must come before SettleFlight and LightEngines, which both act on the outcome drawn here.
    LiftOff();
    // No wait stands between the draw and this, so the canvas cannot be closed with an outcome
    // known but not booked.
    Guarded([this] { SettleFlight(); });
    moments = {};
    co_await moments.At(1);
    LightEngines();
    // Takes time from 0 to -1, which ends IsVenting.
    --time;
    co_await moments.At(4);
    Ignite();
    Report(0.35f, "Lift off started");
    if (IsDoomed()) {
        co_await moments.At(9);
        SoundManager::PlaySound(Sound::RocketProblem);
    }
    co_await moments.At(10);
    isRocketSpeed = true;
    if (IsDoomed()) {
        // The routine gets a copy of the moments with their count at 10, so its first At(14) waits
        // 4 seconds. Orbit goes on in the same way.
        co_await Explosion(moments);
    } else {
        co_await Orbit(moments);
    }
}

// Undoes whatever the last launch left behind, including one that was cut off: the movers wait off
// stage, the rocket lies flat on the transport height, the effects are off and the count is back
// at 10.
void RocketLaunch::RocketPreset() {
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
    // The clock of a flight that a quit cut off would go on counting over this one's set-up.
    ClearMissionClock();
    Report(0, "Presetting");
    reFuelFill_img->SetFill(0);
    time = countdownFrom;
}

void RocketLaunch::Refuel() {
    reFuel->Show();
    reFuel->ScaleXTo(1, 0.5f).Delay(2);
    reFuel_btn->SetUsable(true);
    reFuel_btn->onTap.Replace([this] { StartRefuel(); });
}

// Flight watches fuel_ every frame, so starting it here is what moves the launch on. The button is
// switched off first, so that a second tap cannot start another refuel.
void RocketLaunch::StartRefuel() {
    SoundManager::PlaySound(Sound::OkButton);
    reFuel_btn->SetUsable(false);
    // Booked at lift-off, with the flight it paid for.
    fuel_.Start({.seconds = 9,
        .coins = -fuelPrice,
        .draw = [this](float progress) { reFuelFill_img->SetFill(progress); },
        .booksAtSceneEnd = false,
        .waitsAtEnd = true});
}

void RocketLaunch::FinishRefuel() {
    reFuelFill_img->SetFill(1);
    Report(0.1f, "Refuel finished");
    reFuel->ScaleXTo(0, 0.3f).Delay(1);
}

void RocketLaunch::ZoomOut() { Site().ScaleTo(zoomedOut, 5).With(Ease::InOutSine); }

// Cancels the tweens on the site first, so that a zoom out still under way does not pull against
// this one.
void RocketLaunch::ZoomIn(float seconds) {
    Node& site = Site();
    site.CancelTweens();
    if (seconds <= 0) return site.SetScale(1);
    site.ScaleTo(1, seconds).With(Ease::InOutSine);
}

// Shows 10 at the start, 9 after one second and 1 after nine, and returns after ten with time at
// 0.
Routine RocketLaunch::CountDownTimerStart() {
    Moments moments;
    for (; time > 0; --time) {
        ShowCount(std::to_string(time));
        // Splits the second of the number 9 in two: the voice comes at 1.2 and the next number
        // still at 2, because both moments count from the start.
        if (time == countdownFrom - 1) {
            co_await moments.At(countdownVoiceAt);
            SoundManager::PlaySound(Sound::RocketCountDownAndLiftOff);
        }
        co_await moments.At(static_cast<float>(countdownFrom - time + 1));
    }
    ShowCount("Start!");
    countDownTimer_txt->ScaleTo(0, 0.5f).Delay(2);
}

void RocketLaunch::ShowCount(std::string_view count) {
    Label& label = *countDownTimer_txt;
    label.SetText(count);
    label.SetScale(0.4f);
    label.ScaleTo(1, 0.5f).With(Ease::OutBack);
}

void RocketLaunch::SmokeAndFireOn() { padSmoke->Show(); }

void RocketLaunch::LightEngines() {
    ascent->Begin(IsDoomed());
    padFire->Show();
}

void RocketLaunch::Ignite() {
    Report(0.2f, "Engine ingnition");
    FadeFresh(*myCompanyName_txt, 0, 20);
    startFire_vfx->Show();
    FadeFresh(*padGlow, 1, 2);
    launchShakeUI_anim->SetFlag("isShaking", true);
    T_Time_Start();
}

// Altitude and speed are copied here because SettleFlight may reset the model long before the
// readouts begin to climb.
void RocketLaunch::LiftOff() {
    RocketIndex& model = LaunchModel();
    const bool survives = SurvivesLaunch(model.currentReliabilityIndex, Rng());
    rocketSpeedTimeIndex = survives ? fullFlightSeconds : doomedFlightSeconds;
    flightAltitude_ = survives ? model.currentAltitude : doomedAltitude;
    flightSpeed_ = survives ? static_cast<float>(model.currentSpeed) : doomedSpeed;
}

/// The outcome is known from lift-off, so all that the flight costs and earns is booked and saved then: whatever cuts
/// the flight short, the rest of it only shows what has been settled.
void RocketLaunch::SettleFlight() {
    RocketIndex& model = LaunchModel();
    ++model.currentLaunch;
    // A doomed rocket is lost and one without flights left is used up; either way the model goes
    // back to its default.
    if (IsDoomed() || FlightsLeft(model) <= 0) DropToRocketDefault();
    // A failed flight leaves the contract in progress, so a later launch can still carry it out.
    if (!IsDoomed()) RocketContractExecution();
    fuel_.Finish();
    // Comes last, so that the save follows every change made above.
    rocketSaveLoadData->SaveRocketData();
}

// Adds each frame's share of the flight's length. From second 10 a doomed flight tops out at 14,
// when the rocket explodes, and a successful one at 10 + 27 = 37. Halfway through a doomed flight
// the readouts show 7.5 and 179.
void RocketLaunch::Update(float seconds) {
    if (!isRocketSpeed) return;
    speedProgress = Clamp01(speedProgress + seconds / static_cast<float>(rocketSpeedTimeIndex));
    const bool isDoomed = IsDoomed();
    const float fill = speedProgress * (isDoomed ? 0.25f : 0.5f) / 100;
    infoAltitudeFill_img->SetFill(fill);
    infoSpeedFill_img->SetFill(fill);
    infoAltitude_txt->SetText(Grouped(speedProgress * flightAltitude_));
    infoSpeed_txt->SetText(Grouped(speedProgress * flightSpeed_));
    // The final values are on display before the progress is reset, so they stay there until
    // ClearFlightDisplay.
    if (speedProgress < 1) return;
    speedProgress = 0;
    isRocketSpeed = false;
}

Routine RocketLaunch::Orbit(Moments moments) {
    co_await moments.At(15);
    SoundManager::PlaySound(Sound::RocketFlyTime);
    Report(0.5f, "Max-Q \nMaximum dynamic \npressure");
    co_await moments.At(17);
    Report(0.7f, "Boost back");
    launchShakeUI_anim->SetFlag("isShaking", false);
    co_await moments.At(37);
    SoundManager::PlaySound(Sound::RocketSuccessClamp);
    co_await moments.At(39);
    Guarded([this] { SuccessfulLaunch(); });
    // The 0.3-second zoom begun at 39 is over, so the panel can go without cutting it short.
    co_await moments.At(39.3f);
    myRocketLaunchPanel->Hide();
    // Leaves the descent begun at 39 its full 4 seconds.
    co_await moments.At(43);
    EndLaunch();
}

void RocketLaunch::SuccessfulLaunch() {
    StopPadEffects(0);
    Report(0.8f, "Entry burn");
    RocketLaunchOff();
    // The contract was carried out at lift-off; now its client says so, and its pay counts up.
    if (!payout_.IsRunning()) return;
    // A payout that is not running means the flight had no contract, so neither pay nor greeting
    // follows.
    payout_.Release();
    rocketLabManager->rocketContract->ContractGreetingBoxOn();
}

void RocketLaunch::RocketContractExecution() {
    SaveData& record = Record();
    if (!record.isRocketContractInProgress) return;
    if (record.signedContractIndex == satelliteClient) {
        // Stops at the type's limit instead of wrapping round.
        record.skyNetSatelitesAmount = SaturatingAdd(record.skyNetSatelitesAmount, satellitesPerLaunch);
    }
    // Cleared at lift-off, so one contract is paid for one flight even if the rest of the flight
    // is not watched.
    record.isRocketContractInProgress = false;
    payout_.Start({.seconds = 5,
        .coins = record.contractReward,
        .then = [] { InfoPanel::Instance->UpdateInfoUI(); },
        .isBooked = true});
}

void RocketLaunch::RocketLaunchOff() {
    rocket->Hide();
    ascent->Descend(4);
    ZoomIn(0.3f);
}

// The blast at 14 meets the end of the 4-second climb begun at 10. The shaking stops at 19, and
// the launch ends at 23, after the 4-second descent.
Routine RocketLaunch::Explosion(Moments moments) {
    co_await moments.At(14);
    RocketBoom();
    co_await moments.At(17);
    MissonFailedMessageOn();
    co_await moments.At(19);
    launchShakeUI_anim->SetFlag("isShaking", false);
    launchShakeUI_anim->SetFlag("Boom", false);
    ascent->Descend(4);
    ZoomIn(4);
    co_await moments.At(23);
    EndLaunch();
}

void RocketLaunch::RocketBoom() {
    SoundManager::PlaySound(Sound::Explosion);
    launchShakeUI_anim->SetFlag("Boom", true);
    ascent->Stop();
    // Read after the ascent has stopped and before the rocket is hidden, so the blast sits where
    // the rocket was last seen.
    rocketExplosion->SetPosition(rocket->Position());
    rocketExplosion->Show();
    rocket->Hide();
    StopPadEffects(5);
    FadeFresh(*lightYellow, 0, 5);
    // If the readouts are still climbing, the next Update shows their final values and stops them.
    speedProgress = 1;
}

void RocketLaunch::MissonFailedMessageOn() {
    SoundManager::PlaySound(Sound::MissonFailed);
    Flash(*warningMissonFailed_txt, {.scaling = 0.2f, .leavesAt = 3, .hiddenAt = 3.2f});
}

void RocketLaunch::DropToRocketDefault() { ResetModel(LaunchModel()); }

// The pad light is dimmed to 0.3 rather than put out, as it lights the scene between launches too.
void RocketLaunch::StopPadEffects(float fadeSeconds) {
    startFire_vfx->Hide();
    padSmoke->Hide();
    padFire->Hide();
    FadeFresh(*padGlow, 0, fadeSeconds);
    FadeFresh(*starBaseLight, dimPadLight, fadeSeconds);
}

// The common end of a success, a failure and a cut-off launch. The flag is cleared before the
// displays, so the canvas counts as idle from here on.
void RocketLaunch::EndLaunch() {
    isLaunching_ = false;
    rocketLabManager->SetMenuUsable(true);
    rocketExplosion->Hide();
    myRocketLaunchPanel->Hide();
    FadeFresh(*myCompanyName_txt, 1, 1);
    ClearMissionClock();
    ClearFlightDisplay();
    rocketLabManager->rocketContract->ContractRocketUpdaater();
}

void RocketLaunch::EndCutOffLaunch() {
    // Without a launch left open there is nothing to clear up, and the payout and the menu stay
    // untouched.
    if (!isLaunching_) return;
    isLaunching_ = false;
    fuel_.Drop();
    payout_.Finish();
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

void RocketLaunch::ClearFlightDisplay() {
    isRocketSpeed = false;
    speedProgress = 0;
    infoAltitude_txt->SetText("0");
    infoSpeed_txt->SetText("0");
    infoAltitudeFill_img->SetFill(0);
    infoSpeedFill_img->SetFill(0);
    Report(0, "Stend by");
}

void RocketLaunch::T_Time_Start() {
    LastTTime.SetToNow();
    ResumeMissionClock();
}

// Restarts the ticks without touching the start time, so the clock goes on from the time really
// elapsed.
void RocketLaunch::ResumeMissionClock() { Restart(missionTicks_, T_Time_StateUpdater()); }

Routine RocketLaunch::T_Time_StateUpdater() {
    for (;;) {
        Update_T_Time_State();
        co_await Seconds(1);
    }
}

void RocketLaunch::Update_T_Time_State() {
    const std::optional<double> secondsLeft = LastTTime.SecondsLeft(totalFlyingTime);
    // An unset clock counts as finished too, but the block below is for one that has just run out,
    // so it is cleared once.
    t_Time_Finished = !secondsLeft || *secondsLeft <= 0;
    if (secondsLeft && t_Time_Finished) {
        ClearMissionClock();
        // During a launch the readouts belong to the flight in progress, so an expired clock must
        // not wipe them.
        if (!isLaunching_) ClearFlightDisplay();
    }
    UpdateT_TimeUI();
}

void RocketLaunch::UpdateT_TimeUI() {
    // Ticks and clock are a hair apart; rounding keeps the display from skipping a second.
    if (!t_Time_Finished) t_Time_txt->SetText("T+" + CountdownText(RoundToInt(LastTTime.SecondsElapsed().value_or(0))));
}

void RocketLaunch::ClearMissionClock() {
    t_Time_Finished = true;
    LastTTime.Set(std::nullopt);
    t_Time_txt->SetText("T+" + CountdownText(0));
}

}  // namespace wm
