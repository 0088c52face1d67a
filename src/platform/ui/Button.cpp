/*
 * Turns presses and taps into looks and events, and keeps grouped toggles exclusive by having the
 * one switched on switch the others off.
 */
#include "platform/ui/Button.h"

#include <algorithm>

namespace wm {

void Button::OnPress(Vec2) {
    // A few units, however large the button is.
    if (springy_) squash_ = std::max(1 - 12 / std::max(LocalRect().Width(), 1.0f), 0.93f);
    SetPressed(true);
}

void Button::OnRelease(bool tapped) {
    squash_ = 1;
    SetPressed(false);
    if (tapped) Tapped();
}

void Toggle::Join(const std::shared_ptr<ToggleGroup>& group) {
    group_ = group;
    if (group) group->members.emplace_back(this);
}

void Toggle::Tapped() {
    // A tap on the lit toggle of a strict group changes nothing, yet still raises onTap below.
    if (!IsOn() || !group_ || group_->allowNone) Change(!IsOn(), true);
    Button::Tapped();
}

void Toggle::Change(bool on, bool report) {
    if (on == IsOn()) return;
    SetSelected(on);
    if (on && group_) {
        // Iterates over a copy, since a handler may join toggles to the group.
        for (const Ref<Toggle>& other : std::vector(group_->members)) {
            if (other && other != this) other->Change(false, report);
        }
    }
    if (report) onChanged(on);
}

}  // namespace wm
