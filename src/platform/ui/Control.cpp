/*
 * Each setter stores its flag and reapplies the looks only if std::exchange returns a different
 * old value, so repeats restyle nothing.
 */
#include "platform/ui/Control.h"

namespace wm {

void Control::SetUsable(bool usable) {
    if (std::exchange(state_.usable, usable) != usable) ApplyLooks(state_);
}

void Control::SetSelected(bool selected) {
    if (std::exchange(state_.selected, selected) != selected) ApplyLooks(state_);
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(state_.pressed, pressed) != pressed) ApplyLooks(state_);
}

}  // namespace wm
