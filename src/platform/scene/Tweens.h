#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Tween.h"

namespace wm {

/// The running tweens of a scene.
class Tweens {
public:
    Tween& Add(Node& node, Tween::Property property, Vec2 target, float seconds);
    void Cancel(Node& node);
    void Step(float seconds);
    /// Whether a tween that will end is moving, scaling or fading the node.
    bool IsSettling(const Node& node) const;

private:
    void Advance(Tween& tween, float seconds);
    void Begin(Tween& tween);
    static void Write(const Tween& tween, Vec2 value);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace wm
