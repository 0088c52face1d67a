#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

// Small components that keep the node that carries them moving.
namespace wm {

class ArrowJumping : public Component {
public:
    /// The secretary's arrow jumps sideways, and the map's lower than the others.
    bool isSecretatry = false;
    bool isMap = false;

private:
    void OnShown() override;
    void OnHidden() override;
};

/// Rocks through most of a turn and back.
class RotateLefrRightImage : public Component {
public:
    Ref<Node> image;

private:
    void Start() override;
};

/// Turns about its upright axis, like a coin.
class ItemRotate : public Component {
public:
    /// Degrees a second.
    float rotSpeed = 0;

private:
    void Update(float seconds) override;
    float angle_ = 0;
};

/// Turns clockwise in the middle of its parent.
class ToothRotation : public Component {
public:
    /// Seconds a turn.
    float speed = 20;

private:
    void OnShown() override;
    void OnHidden() override;
};

/// Tumbles about all three axes.
class RotateFlareHolder : public Component {
private:
    void Update(float seconds) override;
    Vec2 tilt_;
};

/// A streak of light that sweeps across a button again and again.
class LightEffectForButton : public Component {
public:
    /// It runs from minus this to this.
    float offset = 0;
    float actionTime = 0;

    void Animate();
};

}  // namespace wm
