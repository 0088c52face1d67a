#pragma once

#include "platform/ui/View.h"

namespace wm {

/// The places of the round buttons along the office's edges, from the top.
enum class OfficeSlot {
    Finance,  // Left.
    Balance,
    Dreams,
    Spin,
    Stocks,  // Right.
    World,
    Rockets,
    Backpack,
};

/// What the button columns take of each side of the office, and the home button's row of its bottom.
inline constexpr float officeSideWidth = 210;
inline constexpr float officeBottomHeight = 180;

/// Anchors a `kit::HubButton`, or anything of its size, in its place within a parent that fills the screen.
View InOfficeSlot(OfficeSlot slot, View button);

}  // namespace wm
