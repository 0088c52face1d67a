#pragma once

#include <string_view>

#include "core/money/CountUp.h"
#include "expansion/lab/RocketCanvasWidgets.h"
#include "expansion/rockets/RocketComponent.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// The launch chooser, a launch from the roll-out to orbit or to the explosion, and the mission clock.
///
/// A launch is one routine, read top to bottom; hiding the canvas ends it, and showing the canvas again clears what
/// it left on the pad.
class RocketLaunch : public RocketComponent, public LaunchWidgets {
public:
    static constexpr float fuelPrice = 10'000'000;

    // The chooser.
    void SelectYourLaunchTypeOn();
    void SelectYourLaunchTypeOff();
    void CloseLaunchPanel();
    void RocketTestLaunchOn();
    void RocketContractLaunchOn();
    void RocketNotReady();
    void RocketNoContractWarning();

    // The launch. Its steps, each at its moment.
    int time = 10;
    bool isRocketSpeed = false;
    float speedProgress = 0;
    /// How many seconds the altitude and speed count up; a doomed flight has only a few.
    int rocketSpeedTimeIndex = 30;

    /// Begins a launch of the chosen model.
    void RocketSetUpOnStarbase();
    void RocketPreset();
    /// Offers the refuel.
    void Refuel();
    void ZoomOut();
    /// The smoke at lift-off.
    void SmokeAndFireOn();
    /// Decides, at lift-off, whether the rocket survives.
    void LiftOff();
    /// The end of a flight that reached orbit.
    void SuccessfulLaunch();
    void RocketContractExecution();
    void RocketLaunchOff();
    void RocketBoom();
    void MissonFailedMessageOn();
    void DropToRocketDefault();
    bool IsLaunching() const { return isLaunching_; }
    /// The fuelled rocket vents until a second after lift-off.
    bool IsVenting() const;
    /// Clears what a launch that the canvas's hiding cut off left behind.
    void EndCutOffLaunch();

    // The mission clock.
    static inline const StoredStamp LastTTime{"LastTTimeChanged", StampForm::RoundTrip};
    static constexpr float totalFlyingTime = 0.5f;  ///< Hours after which a forgotten clock clears itself.
    bool t_Time_Finished = false;

    void T_Time_Start();
    void Update_T_Time_State();
    void UpdateT_TimeUI();
    /// Starts the clock's ticks anew.
    void ResumeMissionClock();

    void ClearFlightDisplay();

private:
    /// Waits written as moments from a start, so that a timeline reads as the table of its steps.
    struct Moments {
        float now = 0;
        Seconds At(float moment);
    };

    void Start() override;
    void Update(float seconds) override;
    void OnHidden() override;

    bool CheckSpaceport();
    bool CheckLaunchFunds();
    void OpenLaunchView();
    void StartRefuel();
    void FinishRefuel();
    Routine Flight();
    Routine CountDownTimerStart();
    void ShowCount(std::string_view count);
    void LightEngines();
    void Ignite();
    void SettleFlight();
    Routine Orbit(Moments moments);
    Routine Explosion(Moments moments);
    void Report(float missionFill, std::string_view status);
    void StopPadEffects(float fadeSeconds);
    void ZoomIn(float seconds);
    void ClearMissionClock();
    void EndLaunch();
    /// The spaceport picture, which zooms out for the countdown.
    Node& Site() const;
    RocketIndex& LaunchModel() const;
    bool IsDoomed() const;
    Routine T_Time_StateUpdater();

    CountUp fuel_, payout_;
    /// What the flight display climbs to, from lift-off.
    float flightAltitude_ = 0, flightSpeed_ = 0;
    RoutineId missionTicks_{};
    bool isLaunching_ = false;
};

}  // namespace wm
