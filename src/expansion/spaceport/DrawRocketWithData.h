#pragma once

#include "expansion/rockets/Gauge.h"
#include "expansion/rockets/RocketComponent.h"

namespace wm {

class DrawMyRocket;

/// The panel that all slots of the launch chooser open.
struct ChosenRocketPanel : FigureGauges {
    Field<Node> launchPanel;
    Field<Button> launchTypeBlackBg_btn, exit_btn;
    Field<DrawMyRocket> drawMyRocketOnSelectedPanel;
    ReliabilityGauge sliderReliability;
};

/// One model's slot in the launch chooser.
class DrawRocketWithData : public RocketComponent, public ChosenRocketPanel {
public:
    int rocketIndex = 0;
    Field<DrawMyRocket> drawing;
    Field<Node> rocket, lockIcon;
    Field<Button> rocketScroll_btn;
    Field<Label> rocketName_txt, currentLaunch_txt;

    void ScrollButtonsSetUp();
    void OpenLaunchPanel();
    void RocketDataSetUp();
    void CloseLaunchPanel();

private:
    void OnShown() override;
};

}  // namespace wm
