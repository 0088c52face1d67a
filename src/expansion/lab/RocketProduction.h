#pragma once

#include <array>

#include "expansion/lab/RocketCanvasWidgets.h"
#include "expansion/rockets/RocketComponent.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// Building the rocket: one hour of real time, kept in the preferences, which ends only at a check.
class RocketProduction : public RocketComponent, public ProductionWidgets {
public:
    static inline const StoredStamp LastProduceTimeChange{"lastProduceTimeChanged", StampForm::RoundTrip};
    float produceTime = 600;
    /// False until the first check has looked.
    bool isEndProduce = false;
    float rocketProgress = 0;

    /// The production view has opened on a rocket that is not built yet.
    void Resume();
    void StartProduceTimer(float seconds);
    void UpdateRocketProduceProgress();
    void UpdateProduceTimerState();
    void UpdateProduceTimerUI();
    void FinishRocketProduction();
    void SpeedUpTimeAds();
    void ReduceTimer(float seconds);
    void RocketReady();
    /// Checks the timer a moment from now.
    void CheckProductionSoon();

    /// How much of the rocket's parts is drawn, with the welders at their edges.
    void ShowBuilt(float share);
    void ShowWelders(bool shown);

private:
    Routine ProduceTimerStateUpdater();
    Routine RocketSoundZvarkaFS();
    Routine RocketSoundZvarkaSS();
    Routine RocketSoundZvarkaP();

    RoutineId productionTicks_{};
    std::array<RoutineId, 3> rocketWelding_{};
};

}  // namespace wm
