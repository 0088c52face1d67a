#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/CountUp.h"
#include "expansion/lab/RocketCanvasWidgets.h"
#include "expansion/rockets/AvatarSprites.h"
#include "expansion/rockets/RocketComponent.h"
#include "platform/scene/Color.h"
#include "platform/services/StoredStamp.h"

namespace wm {

class RocketContract;

/// Runs the rocket canvas: its menu, the lab, rocket production, spaceport construction and the launches.
class RocketLabManager : public RocketComponent,
                         public LabWidgets,
                         public ProductionWidgets,
                         public SpaceportWidgets,
                         public LaunchWidgets {
public:
    /// Places in `allMainMenu_btns`.
    enum MenuEntry { exitEntry, launchEntry, labEntry, mailEntry, mapEntry, spaceportEntry, financeEntry, menuEntries };

    static inline Ref<RocketLabManager> Instance;

    const AvatarSprites& avatarSprites = RocketPictures();
    Field<RocketContract> rocketContract;
    std::array<Field<Button>, menuEntries> allMainMenu_btns;
    Field<Node> noMoreContracts_Box;
    Field<Label> notice_txt;

    // The menu.
    void MainBtnsSetUpOnStart();
    void NoSpaceComanyRegisteridMessage();
    void RocketLabOn();
    void RocketLabOff();
    static Color HexToColor(std::string_view hex);

    // The lab's type view and the investment.
    void RocketTypeOn();
    void RocketTypePossibility(int scrollIndex);
    void OverviewPanelOn();
    void InfoPanelOn();
    void WarningMessageOn();
    void InvestInRocketType(int index);
    void LowBudgetCoinsMessage();
    void LowBudgetHeartsMessage();

    // The lab's steps, in order.
    void RocketNameOn();
    void FirstStage() { OpenPart(RocketPart::FirstStage); }
    void SecondStage() { OpenPart(RocketPart::SecondStage); }
    void Engine() { OpenPart(RocketPart::Engine); }
    void Wings() { OpenPart(RocketPart::Wings); }
    void Payload() { OpenPart(RocketPart::Payload); }
    void Skeens();
    void Fonts();
    void ColorPanelOn();
    void Scale();
    void Production();

    void OpenPart(RocketPart part);
    std::optional<RocketPart> ShownPart() const;
    /// `padlocked`: the step is only a warning that something must be paid for first.
    void LeadNextTo(Action step, bool padlocked = false);
    void SelectOverviewTab();

    // Production.
    static inline const StoredStamp LastProduceTimeChange{"lastProduceTimeChanged", StampForm::RoundTrip};
    float produceTime = 600;
    /// False until the first check has looked.
    bool isEndProduce = false;
    float rocketProgress = 0;

    void StartProduceTimer(float seconds);
    void UpdateRocketProduceProgress();
    void UpdateProduceTimerState();
    void UpdateProduceTimerUI();
    void FinishRocketProduction();
    void SpeedUpTimeAds();
    void ReduceTimer(float seconds);
    void RocketReady();

    // Spaceport construction.
    static inline const StoredStamp LastStarBaseTimeChange{"lastStarBaseTimeChanged", StampForm::RoundTrip};
    /// False until the first tick has looked.
    bool isEndStarBaseBuild = false;
    float starBaseProgress = 0;
    /// The construction's duration in seconds.
    float timeStarBaseProgressIndex = 0;

    void StartStarBaseBuild();
    void StartStarBaseTimer(float specialDeadLine);
    void UpdateStarBaseTimerState();
    void UpdateStarBaseProgress();
    void StarBaseUpdater();
    void SelectedSraBase();
    void StarBasePanelOn();
    void StarBaseOff();

    // The launch chooser.
    void SelectYourLaunchTypeOn();
    void SelectYourLaunchTypeOff();
    void CloseLaunchPanel();
    void RocketTestLaunchOn();
    void RocketContractLaunchOn();
    void RocketNotReady();
    void RocketNoContractWarning();

    // The launch, in order.
    static constexpr float fuelPrice = 10'000'000;
    int time = 10;
    bool isRocketSpeed = false;
    float speedProgress = 0;
    /// How many seconds the altitude and speed count up; a doomed flight has only a few.
    int rocketSpeedTimeIndex = 30;

    void RocketSetUpOnStarbase();
    void RocketPreset();
    void Refuel();
    void ZoomOut();
    void SmokeAndFireOn();
    void LiftOff();
    void SuccessfulLaunch();
    void RocketContractExecution();
    void RocketLaunchOff();
    void RocketBoom();
    void MissonFailedMessageOn();
    void DropToRocketDefault();
    bool IsLaunching() const { return isLaunching_; }

    // The mission clock.
    static inline const StoredStamp LastTTime{"LastTTimeChanged", StampForm::RoundTrip};
    static constexpr float totalFlyingTime = 0.5f;  ///< Hours after which a forgotten clock clears itself.
    bool t_Time_Finished = false;

    void T_Time_Start();
    void Update_T_Time_State();
    void UpdateT_TimeUI();

private:
    /// Two torches that take turns, each for a time drawn from its range of seconds. Either may be missing.
    struct Welding {
        Ref<Node> scene;
        const bool* isOver;
        Ref<Emitter> first, second;
        std::array<float, 2> firstSeconds, secondSeconds;
    };

    /// What stands around the lab's current view.
    enum Furniture : unsigned {
        typeLight = 1 << 0,
        avatarLight = 1 << 1,
        tabs = 1 << 2,
        infoTab = 1 << 3,
        typeFigures = 1 << 4,
        partDescription = 1 << 5,
        largeRocket = 1 << 6,
        statBars = 1 << 7,
        backButton = 1 << 8,
        nextButton = 1 << 9,
    };

    void Start() override;
    void OnShown() override;
    void OnHidden() override;
    void Update(float seconds) override;
    void OnPause(bool paused) override;

    /// Starts a routine in place of the one that `slot` names.
    void Restart(RoutineId& slot, Routine routine);
    /// Flashes the notice box and gives its label to be filled.
    Label& Notice();
    void RefusePurchase(const char* phraseKey);

    /// Shows the lab's furniture that `furniture` lists, and hides the rest and every view but `view`.
    void Furnish(unsigned furniture, const Node& view);
    void Present(Node& view, std::string_view header, Action back);
    void PresentSoon(Node& view, std::string_view header, const Action& back);
    Node& PartPanel(RocketPart part) const;
    void ShowTab(bool info);
    void TurnToChoice(int list, int page, float delay);

    void CheckProductionSoon();
    void ShowBuilt(float share);
    void ShowWelders(bool shown);
    Routine ProduceTimerStateUpdater();
    Routine Weld(Welding welding);
    Routine RocketSoundZvarkaFS();
    Routine RocketSoundZvarkaSS();
    Routine RocketSoundZvarkaP();

    Routine StarBaseTimerStateUpdater();
    Routine StarBaseSoundZvarka();
    Routine CraneArrives();
    void ShowSite(float share);
    void ShowCradle(float share);
    void StopRedLight();
    void FinishStarBase();

    bool CheckSpaceport();
    bool CheckLaunchFunds();
    void OpenLaunchView();
    void StartRefuel();
    void FinishRefuel();
    Routine CountDownTimerStart();
    void Report(float missionFill, std::string_view status);
    void StopPadEffects(float fadeSeconds);
    void ZoomIn(float seconds);
    void ClearFlightDisplay();
    void ClearMissionClock();
    void SetMenuUsable(bool usable);
    void EndLaunch();
    void EndCutOffLaunch();
    RocketIndex& LaunchModel() const;
    Routine T_Time_StateUpdater();

    CountUp investment_, fuel_, payout_;
    RoutineId presenting_{}, productionTicks_{}, siteTicks_{}, craneArrival_{}, craneLeaving_{}, cradleWelding_{},
        missionTicks_{};
    std::array<RoutineId, 3> rocketWelding_{};
    bool isLaunching_ = false;
};

}  // namespace wm
