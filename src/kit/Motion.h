#pragma once

#include "platform/scene/Color.h"
#include "platform/ui/View.h"

namespace wm::kit {

/// Scales a panel from where it is to 1, overshooting a little.
Tween& PopIn(Node& panel, float seconds = 0.4f);
/// Scales a panel to 0. It stays shown.
Tween& PopOut(Node& panel, float seconds = 0.3f);

// Idle motion, for `ViewOf::Animated`: `Picture("icons/coin").Animated(kit::Bob{8})`.
/// Drifts to and fro around the place where it starts.
struct Bob {
    float height = 10;
    float period = 2;
    Vec2 direction{0, 1};
    float shift = 0;
    void operator()(Node& node, float time);
};
struct Pulse {
    float amount = 0.06f;
    float period = 1.2f;
    void operator()(Node& node, float time) const;
};
struct Sway {
    float degrees = 4;
    float period = 3;
    void operator()(Node& node, float time) const;
};
struct Spin {
    float degreesPerSecond = -30;
    void operator()(Node& node, float time) const;
};

enum class Side { Above, Below, Left, Right };
/// A bouncing arrow that floats on that side of whatever it is put in, and points at it.
View PointingArrow(Side side = Side::Above);
/// A hand that keeps tapping the middle of whatever it is put in.
View TappingHand();
/// Rings that spread from the edge of whatever it is put in, to draw the eye.
View Beacon(Color color = color::white);
/// Slowly turning rays of light, for behind a prize.
View Rays(Color color, float diameter);
/// A soft patch of light.
View Glow(Color color, Vec2 size);

}  // namespace wm::kit
