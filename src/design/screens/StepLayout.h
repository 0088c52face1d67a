#pragma once

#include <functional>

#include "design/accessories/AccessoryCatalogue.h"
#include "kit/Kit.h"

namespace wm {

class BikeView;

/// What the workshop's steps share: the step strip above, tabs at the left, a card at the right, a tray below.
namespace workshop {

inline constexpr float headerHeight = 144, trayHeight = 240;
inline constexpr float leftWidth = 352, rightWidth = 440;
inline constexpr Vec2 cardSize{268, 198};

enum class Step { Frame, Parts, Colors, Accessories, Price };

struct StepParts {
    View back;
    View left;
    View right;
    View tray;
    View next;
    View middle = {};  ///< Behind the two sides, from edge to edge.
};

// The steps. Each fills the room under the top bar.
View FrameStep();
View PartStep(BikeView& bike);
View ColorStep(BikeView& bike);
View AccessoryStep(BikeView& bike);
View AccessoryShopWindow();

View StepScreen(std::string name, Step step, StepParts parts);
/// It leaves room at its right for a `HeaderFigure`.
View Header(Step step, View back);
View HeaderFigure(std::string_view icon, Phrase caption, View figure);
/// Content for the stretch of the tray between the left edge and the next button.
View InTray(View content);
/// Content for the card's place at the right, from within a tab's panel.
View AtRight(View content);
ViewOf<Button> NextButton(Action onTap, View mark = Picture("design/chevron").Size(48));
/// A bike on the turntable, scaled to the room it is given.
View Podium(View bikes);

/// Tiles in two columns.
View TabGrid(Views tiles, float rowHeight = 132);
ViewOf<Toggle> TabTile(std::string name, std::string_view picture, const char* captionKey, Action open);
ViewOf<Toggle> GroupTile(BikePartGroup group, Action open);

/// A picture on a glowing patch.
View Thumbnail(ViewOf<Image> picture, const Ramp& ramp, float side);
const Ramp& RampOf(AccessoryGrade grade);
Phrase NameOf(AccessoryGrade grade);
/// Inside a control: gold around it while it is selected.
View SelectionRing();
/// A white card that stands for a page of a list, with a gold ring while it is the current one.
ViewOf<Toggle> PageCard(std::string name, View content);
/// The cards side by side in a list that selects one of them at a time.
ViewOf<PagedScrollList> CardList(std::string name, Views cards, const Action& onPage);

/// A label that follows `text` while it is shown.
ViewOf<Label> LiveText(std::function<std::string()> text, const TextStyle& style);
/// A line of a bill: an icon, a caption and an amount.
View BillRow(View icon, View caption, std::function<std::string()> amount);

}  // namespace workshop
}  // namespace wm
