/*
 * Moves nodes in two ways: by tweens that run on once started, and by angles that Update advances
 * with the seconds passed. A turn in depth is imitated by scaling a flat node with the cosine of
 * its angle.
 */
#include "core/widgets/Motions.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

/// How wide a flat thing looks once it has turned that far away from the viewer.
float Foreshortened(float degrees) { return std::cos(Radians(degrees)); }

}  // namespace

void ArrowJumping::OnShown() {
    constexpr float jumpSeconds = 0.4f;
    Node& arrow = GetNode();
    if (isSecretatry) {
        arrow.MoveXTo(-180, jumpSeconds);
        arrow.MoveXTo(-160, jumpSeconds).Delay(0.5f).PingPong();
    } else {
        arrow.MoveYTo(isMap ? 90 : 145, jumpSeconds);
        arrow.MoveYTo(isMap ? 80 : 130, jumpSeconds).Delay(0.2f).PingPong();
    }
}

// The ping-pong has no end of its own, and the next OnShown would start another on top of it.
void ArrowJumping::OnHidden() { GetNode().CancelTweens(); }

void RotateLefrRightImage::Start() {
    image = &GetNode();
    image->RotateTo(Rng().Range(250.0f, 300.0f), 6).PingPong();
}

void ItemRotate::Update(float seconds) {
    // Wrapping at 360 keeps the angle small enough for a float to stay precise. At 90 degrees the
    // width is 0, and at 180 it is -1, the mirrored back.
    angle_ = std::fmod(angle_ + rotSpeed * seconds, 360.0f);
    GetNode().SetScale({Foreshortened(angle_), 1});
}

void ToothRotation::OnShown() {
    Node& wheel = GetNode();
    wheel.CancelTweens();
    wheel.RotateTo(wheel.Rotation() - 360, speed).Repeat();
    wheel.SetPosition({});
}

void ToothRotation::OnHidden() { GetNode().CancelTweens(); }

void RotateFlareHolder::Update(float seconds) {
    Node& flare = GetNode();
    // The width comes round every 6 seconds and the height every 12.
    tilt_ += Vec2{60, 30} * seconds;
    flare.SetScale({Foreshortened(tilt_.x), Foreshortened(tilt_.y)});
    flare.SetRotation(flare.Rotation() - 12 * seconds);
}

void LightEffectForButton::Animate() {
    GetNode().MoveXTo(offset, actionTime).Delay(2.2f).Then([this] {
        // The node returns to the start of its path first, or the next sweep would have no
        // distance to cover.
        GetNode().SetX(-offset);
        Animate();
    });
}

}  // namespace wm
