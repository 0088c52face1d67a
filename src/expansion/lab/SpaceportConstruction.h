#pragma once

#include "expansion/lab/RocketCanvasWidgets.h"
#include "expansion/rockets/RocketComponent.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// Building the spaceport: two minutes of real time, kept in the preferences, and the site's picture.
class SpaceportConstruction : public RocketComponent, public SpaceportWidgets {
public:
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
    /// The canvas is shown again: the ticks start anew, and a crane that was on its way arrives.
    void Resume();
    /// Stops the pulsing of the finished pad's red light.
    void StopRedLight();

private:
    void OnPause(bool paused) override;

    Routine StarBaseTimerStateUpdater();
    Routine StarBaseSoundZvarka();
    Routine CraneArrives();
    void ShowSite(float share);
    void ShowCradle(float share);
    void FinishStarBase();

    RoutineId siteTicks_{}, craneArrival_{}, craneLeaving_{}, cradleWelding_{};
};

}  // namespace wm
