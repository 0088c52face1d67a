#pragma once

#include <functional>

#include "platform/scene/Event.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

namespace wm {

class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InBounce,
    OutBounce,
};

/// Maps time 0..1 to progress; exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

/// A running change of a node, started by one of `Node`'s `...To` operations and set up by chaining:
///
///     panel->ScaleTo(1, 0.5f).With(Ease::OutBack).Delay(0.2f).Then([this] { Opened(); });
///
/// It runs on while the node is hidden. Do not keep the reference: it ends with the tween.
class Tween {
public:
    enum class Property { X, Y, Position, ScaleX, ScaleY, Scale, Rotation, Opacity, Value };

    Tween(Node& node, Property property, Vec2 target, float seconds);

    Tween& With(Ease ease);
    Tween& Delay(float seconds);
    /// Restarts from its beginning without end.
    Tween& Repeat();
    /// Runs back and forth without end.
    Tween& PingPong();
    Tween& OnStart(Action action);
    Tween& Then(Action action);

private:
    friend class Node;
    friend class Tweens;
    enum class Loop { Once, Repeat, PingPong };

    Ref<Node> node_;
    Property property_;
    Vec2 from_;
    Vec2 to_;
    float seconds_;
    double elapsed_ = 0;  ///< Negative during the delay.
    Ease ease_ = Ease::Linear;
    Loop loop_ = Loop::Once;
    unsigned channels_;  ///< The values it still writes; a later tween takes them over.
    bool begun_ = false;
    bool over_ = false;
    std::function<void(float)> apply_;
    Action onStart_;
    Action onDone_;
};

}  // namespace wm
