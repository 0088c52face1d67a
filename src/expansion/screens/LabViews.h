#pragma once

#include "expansion/screens/RocketViews.h"

// The lab is a header strip, a stage, a side column and a dock; each step lays its own things over the last three.
namespace wm::lab_views {

inline constexpr float headerHeight = 132, dockHeight = 228, sideWidth = 510, nextWidth = 360;

/// A sheet of 1380 by 600 where the rocket is shown.
View OnStage(View content);
View InSideColumn(View content);
/// Left of the next button.
View InDock(View content);

/// The five part views, with what they share.
View PartViews(RocketLabManager& rockets);
View PartFigures();
View UpgradePanels();

/// The skin, font, colour and scale views.
View LiveryViews(RocketLabManager& rockets);

}  // namespace wm::lab_views
