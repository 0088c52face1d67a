/*
 * Places a button by its slot number, four to a side: slot 5 goes to the right edge, one pitch of
 * 178 below the top place.
 */
#include "office/hub/screens/OfficeSlots.h"

#include "kit/Theme.h"

namespace wm {

View InOfficeSlot(OfficeSlot slot, View button) {
    constexpr int perSide = 4;
    constexpr float pitch = 178, inset = 10;
    const int index = static_cast<int>(slot);
    const float y = -(theme::topBarHeight + theme::tickerHeight + 16 + pitch * static_cast<float>(index % perSide));
    return index < perSide ? button.Anchor(anchor::topLeft, {inset, y}) : button.Anchor(anchor::topRight, {-inset, y});
}

}  // namespace wm
