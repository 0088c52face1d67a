#pragma once

#include <array>
#include <string_view>

#include "expansion/lab/RocketLab.h"
#include "expansion/lab/RocketLaunch.h"
#include "expansion/lab/RocketProduction.h"
#include "expansion/lab/SpaceportConstruction.h"
#include "expansion/rockets/AvatarSprites.h"
#include "platform/scene/Color.h"

namespace wm {

class RocketContract;

/// Carries the rocket canvas and its menu. Four parts run what the canvas shows: the lab, the rocket's production,
/// the spaceport's construction and the launches; this keeps their names in one place.
class RocketLabManager : public RocketComponent {
public:
    /// Places in `allMainMenu_btns`.
    enum MenuEntry { exitEntry, launchEntry, labEntry, mailEntry, mapEntry, spaceportEntry, financeEntry, menuEntries };

    static inline Ref<RocketLabManager> Instance;

    RocketLab& lab = Make<RocketLab>();
    RocketProduction& production = Make<RocketProduction>();
    SpaceportConstruction& spaceport = Make<SpaceportConstruction>();
    RocketLaunch& launch = Make<RocketLaunch>();

    const AvatarSprites& avatarSprites = RocketPictures();
    Field<RocketContract> rocketContract{"rocketContract"};
    Fields<Button, menuEntries> allMainMenu_btns{"allMainMenu_btns"};
    Field<Node> noMoreContracts_Box{"noMoreContracts_Box"};
    Field<Label> notice_txt{"notice_txt"};

    // The menu.
    void MainBtnsSetUpOnStart();
    void NoSpaceComanyRegisteridMessage();
    static Color HexToColor(std::string_view hex);
    /// Flashes the notice box and gives its label to be filled.
    Label& Notice();
    /// Locks the menu during a launch.
    void SetMenuUsable(bool usable);

    // The lab.
    Field<DrawMyRocket>& drawMyProductionRocket = lab.drawMyProductionRocket;

    void RocketLabOn() { lab.RocketLabOn(); }
    void RocketLabOff() { lab.RocketLabOff(); }
    void RocketTypeOn() { lab.RocketTypeOn(); }
    void RocketTypePossibility(int scrollIndex) { lab.RocketTypePossibility(scrollIndex); }
    void OverviewPanelOn() { lab.OverviewPanelOn(); }
    void InfoPanelOn() { lab.InfoPanelOn(); }
    void WarningMessageOn() { lab.WarningMessageOn(); }
    void InvestInRocketType(int index) { lab.InvestInRocketType(index); }
    void LowBudgetCoinsMessage() { lab.LowBudgetCoinsMessage(); }
    void LowBudgetHeartsMessage() { lab.LowBudgetHeartsMessage(); }
    void RocketNameOn() { lab.RocketNameOn(); }
    void FirstStage() { lab.FirstStage(); }
    void SecondStage() { lab.SecondStage(); }
    void Engine() { lab.Engine(); }
    void Wings() { lab.Wings(); }
    void Payload() { lab.Payload(); }
    void Skeens() { lab.Skeens(); }
    void Fonts() { lab.Fonts(); }
    void ColorPanelOn() { lab.ColorPanelOn(); }
    void Scale() { lab.Scale(); }
    void Production() { lab.Production(); }

    // Production.
    static inline const StoredStamp& LastProduceTimeChange = RocketProduction::LastProduceTimeChange;
    float& produceTime = production.produceTime;
    bool& isEndProduce = production.isEndProduce;
    float& rocketProgress = production.rocketProgress;

    void StartProduceTimer(float seconds) { production.StartProduceTimer(seconds); }
    void UpdateRocketProduceProgress() { production.UpdateRocketProduceProgress(); }
    void UpdateProduceTimerState() { production.UpdateProduceTimerState(); }
    void UpdateProduceTimerUI() { production.UpdateProduceTimerUI(); }
    void FinishRocketProduction() { production.FinishRocketProduction(); }
    void SpeedUpTimeAds() { production.SpeedUpTimeAds(); }
    void ReduceTimer(float seconds) { production.ReduceTimer(seconds); }
    void RocketReady() { production.RocketReady(); }
    void CheckProductionSoon() { production.CheckProductionSoon(); }

    // Spaceport construction.
    static inline const StoredStamp& LastStarBaseTimeChange = SpaceportConstruction::LastStarBaseTimeChange;
    Field<Node>& starBasePanel = spaceport.starBasePanel;
    bool& isEndStarBaseBuild = spaceport.isEndStarBaseBuild;
    float& starBaseProgress = spaceport.starBaseProgress;
    float& timeStarBaseProgressIndex = spaceport.timeStarBaseProgressIndex;

    void StartStarBaseBuild() { spaceport.StartStarBaseBuild(); }
    void StartStarBaseTimer(float specialDeadLine) { spaceport.StartStarBaseTimer(specialDeadLine); }
    void UpdateStarBaseTimerState() { spaceport.UpdateStarBaseTimerState(); }
    void UpdateStarBaseProgress() { spaceport.UpdateStarBaseProgress(); }
    void StarBaseUpdater() { spaceport.StarBaseUpdater(); }
    void SelectedSraBase() { spaceport.SelectedSraBase(); }
    void StarBasePanelOn() { spaceport.StarBasePanelOn(); }
    void StarBaseOff() { spaceport.StarBaseOff(); }

    // The launch chooser, the launches and the mission clock.
    static constexpr float fuelPrice = RocketLaunch::fuelPrice;
    static constexpr float totalFlyingTime = RocketLaunch::totalFlyingTime;
    static inline const StoredStamp& LastTTime = RocketLaunch::LastTTime;
    Field<Node>& launchTypePanel = launch.launchTypePanel;
    int& time = launch.time;
    bool& isRocketSpeed = launch.isRocketSpeed;
    float& speedProgress = launch.speedProgress;
    int& rocketSpeedTimeIndex = launch.rocketSpeedTimeIndex;
    bool& t_Time_Finished = launch.t_Time_Finished;

    void SelectYourLaunchTypeOn() { launch.SelectYourLaunchTypeOn(); }
    void SelectYourLaunchTypeOff() { launch.SelectYourLaunchTypeOff(); }
    void CloseLaunchPanel() { launch.CloseLaunchPanel(); }
    void RocketTestLaunchOn() { launch.RocketTestLaunchOn(); }
    void RocketContractLaunchOn() { launch.RocketContractLaunchOn(); }
    void RocketNotReady() { launch.RocketNotReady(); }
    void RocketNoContractWarning() { launch.RocketNoContractWarning(); }
    void RocketSetUpOnStarbase() { launch.RocketSetUpOnStarbase(); }
    void RocketPreset() { launch.RocketPreset(); }
    void Refuel() { launch.Refuel(); }
    void ZoomOut() { launch.ZoomOut(); }
    void SmokeAndFireOn() { launch.SmokeAndFireOn(); }
    void LiftOff() { launch.LiftOff(); }
    void SuccessfulLaunch() { launch.SuccessfulLaunch(); }
    void RocketContractExecution() { launch.RocketContractExecution(); }
    void RocketLaunchOff() { launch.RocketLaunchOff(); }
    void RocketBoom() { launch.RocketBoom(); }
    void MissonFailedMessageOn() { launch.MissonFailedMessageOn(); }
    void DropToRocketDefault() { launch.DropToRocketDefault(); }
    bool IsLaunching() const { return launch.IsLaunching(); }
    void T_Time_Start() { launch.T_Time_Start(); }
    void Update_T_Time_State() { launch.Update_T_Time_State(); }
    void UpdateT_TimeUI() { launch.UpdateT_TimeUI(); }

private:
    void OnShown() override;
};

}  // namespace wm
