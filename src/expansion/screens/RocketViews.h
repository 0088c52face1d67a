#pragma once

#include <string>

#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/Gauge.h"
#include "kit/Kit.h"

// The pieces that the rocket screens share, and the screens themselves.
namespace wm {

class RocketContract;
class RocketLabManager;

/// A place in the scenery: its children are positioned from it, whatever their size.
template <class... Children>
View Spot(Children&&... children) {
    return Stack(std::move(children)...).Size(0);
}

/// A rocket about a spot, `rocketLength` long and nose to the right.
View RocketFigure(RocketLayers& layers);
/// The same for a model of the catalogue. It is `length` long until its first drawing.
View RocketDrawing(DrawMyRocket& drawing, std::string section, float length = rocketLength);
/// A part with its highlight as the first child, fitted into the room it is given.
ViewOf<Image> PartPicture(std::string_view hull = {}, std::string_view light = {});

/// A caption and a figure over a bar, for dark ground.
View GaugeRow(
    std::string name, const Words& caption, const Ramp& ramp, Gauge& gauge, const Slot<Label>& captionSlot = {});
View FigureRows(FigureGauges& gauges);
/// A box in the middle of the screen, for `Flash`.
View NoticeBox(std::string name, View picture, const Words& words, const Ramp& ramp = theme::violet);
/// Dims the screen behind a panel; a tap on it closes the panel.
ViewOf<Button> DarkBackdrop(std::string name, Action onTap = {});
/// Centres a window in the room under the top bar.
View UnderTopBar(std::string name, View window);

View SpaceportScenery(RocketLabManager& rockets);
View LaunchDisplay(RocketLabManager& rockets);
View LaunchChooser(RocketLabManager& rockets);
View SitesPanel(RocketLabManager& rockets);
View LabScreen(RocketLabManager& rockets);
View ContractsPanel(RocketContract& contracts);
View ContractGreeting(RocketContract& contracts);

}  // namespace wm
