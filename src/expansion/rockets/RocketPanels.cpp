/*
 * Opens and closes panels by tweening their scale, hiding a panel only once its closing movement
 * has ended. Each function first cancels the tweens under way, so that opposite movements do not
 * compete for the same scale. The callbacks hold the node by reference.
 */
#include "expansion/rockets/RocketPanels.h"

#include "platform/scene/Node.h"

namespace wm {
namespace {

constexpr float panelSeconds = 0.3f;

}  // namespace

void Unfold(Node& panel) {
    panel.CancelTweens();
    panel.Show();
    panel.ScaleYTo(1, panelSeconds);
}

void Fold(Node& panel) {
    panel.CancelTweens();
    panel.ScaleYTo(0, panelSeconds).Then([&panel] { panel.Hide(); });
}

void SpringOpen(Node& panel, float seconds) {
    panel.CancelTweens();
    panel.Show();
    panel.ScaleTo(1, seconds).With(Ease::InOutBack);
}

void SpringShut(Node& panel) {
    panel.CancelTweens();
    panel.ScaleTo(0, panelSeconds).With(Ease::InOutBack).Then([&panel] { panel.Hide(); });
}

void Flash(Node& box, const NoticeTiming& timing) {
    SpringOpen(box, timing.scaling);
    box.ScaleTo(0, timing.scaling).With(Ease::InOutBack).Delay(timing.leavesAt);
    // The tweened value is unused; this is a timer. With the default timing the box starts
    // shrinking at 2 s, is gone by 2.3 s and is hidden at 2.5 s.
    box.TweenValue(0, 1, timing.hiddenAt, [](float) {}).Then([&box] { box.Hide(); });
}

}  // namespace wm
