/*
 * Declares a launch chooser slot as two halves: widgets of its own, and a base holding the panel
 * widgets common to the slots.
 */
#pragma once

#include "expansion/rockets/Gauge.h"
#include "expansion/rockets/RocketComponent.h"

namespace wm {

class DrawMyRocket;

/// The panel that all slots of the launch chooser open.
struct ChosenRocketPanel : FigureGauges {
    Field<Node> launchPanel{"launchPanel"};
    Field<Button> launchTypeBlackBg_btn{"launchTypeBlackBg_btn"}, exit_btn{"exit_btn"};
    Field<DrawMyRocket> drawMyRocketOnSelectedPanel{"drawMyRocketOnSelectedPanel"};
    FieldGroup<ReliabilityGauge> sliderReliability{"sliderReliability"};
};

/// One model's slot in the launch chooser.
class DrawRocketWithData : public RocketComponent, public ChosenRocketPanel {
public:
    // Picks the model for everything the slot draws, shows and saves, so it must be a valid index
    // before the slot is shown.
    int rocketIndex = 0;
    Field<DrawMyRocket> drawing{"drawing"};
    Field<Node> rocket{"rocket"}, lockIcon{"lockIcon"};
    Field<Button> rocketScroll_btn{"rocketScroll_btn"};
    Field<Label> rocketName_txt{"rocketName_txt"}, currentLaunch_txt{"currentLaunch_txt"};

    void ScrollButtonsSetUp();
    void OpenLaunchPanel();
    void RocketDataSetUp();
    void CloseLaunchPanel();

private:
    void OnShown() override;
};

}  // namespace wm
