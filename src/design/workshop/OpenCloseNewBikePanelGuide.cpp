/*
 * Leads the player through the first choice of accessories with arrows. Opening a tab swaps its
 * arrow for the picker's pointer, and picking an item shows the arrow of the next group. partsTut_
 * makes each step run once, and isPartsTut2 in the record ends the guide.
 */
#include "core/record/SaveData.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "platform/scene/Node.h"

namespace wm {

// The slots must keep the order of TabOf; the null one stands for the wheels, so callers that may
// pass them check the result.
Node* OpenCloseNewBikePanel::ArrowAt(BikePartGroup group) const {
    const std::array<Node*, groupCount> arrows = {nullptr, forksNextPointArrow.Get(), handlebarNextPointArrow.Get(),
        brakesNextPointArrow.Get(), saddleNextPointArrow.Get(), gearsNextPointArrow.Get(), cranksetNextPointArrow.Get(),
        pedalsNextPointArrow.Get()};
    return arrows[TabOf(group)];
}

bool OpenCloseNewBikePanel::TakeGuideStep(BikePartGroup group, bool picked) {
    if (group == BikePartGroup::Wheels || Record().isPartsTut2) return false;
    // exchange returns the old value, so the first call gives true and later ones false.
    return !std::exchange(partsTut_[TabOf(group)][picked], true);
}

void OpenCloseNewBikePanel::GuideTabOpened(BikePartGroup group) {
    if (!TakeGuideStep(group, false)) return;
    ArrowAt(group)->Hide();
    AccessoryPicker::Of(group).ShowPointer(true);
}

void OpenCloseNewBikePanel::GuideItemPicked(BikePartGroup group) {
    if (!TakeGuideStep(group, true)) return;
    // The last group has no next tab, and adding 1 would read past the end of allGroups.
    const bool isLast = group == allGroups.back();
    (isLast ? partsNextPointArrow2.Get() : ArrowAt(allGroups[TabOf(group) + 1]))->Show();
}

void OpenCloseNewBikePanel::PointAtFirstGap() {
    for (BikePartGroup group : allGroups) {
        if (Node* arrow = ArrowAt(group); arrow && AccessoryPicker::Of(group).itemSelected == 0) return arrow->Show();
    }
}

void OpenCloseNewBikePanel::EndGuide() {
    Record().isPartsTut2 = true;
    partsNextPointArrow2->Hide();
    for (BikePartGroup group : allGroups) {
        if (Node* arrow = ArrowAt(group)) arrow->Hide();
    }
}

}  // namespace wm
