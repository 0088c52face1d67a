/*
 * Moves the values of nodes over time, each tween going from where its node stands to a target
 * along an easing curve. Step advances the tweens: once the delay is over, Begin takes the values
 * over from earlier tweens and reads the start, then Write sets the eased value in every frame.
 * Bits in `channels_` say which values a tween still writes, so two tweens share a node without
 * fighting over one value. Ended tweens are only marked and leave the list at the end of Step.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Portable.h"
#include "platform/scene/Node.h"
#include "platform/scene/Tweens.h"

namespace wm {
namespace {

using Property = Tween::Property;

// One bit for each value, so that a tween of X takes only that half from a running tween of
// Position, which goes on moving Y.
enum Channel : unsigned { positionX = 1, positionY = 2, scaleX = 4, scaleY = 8, rotation = 16, opacity = 32 };

unsigned ChannelsOf(Property property) {
    switch (property) {
        case Property::X: return positionX;
        case Property::Y: return positionY;
        case Property::Position: return positionX | positionY;
        case Property::ScaleX: return scaleX;
        case Property::ScaleY: return scaleY;
        case Property::Scale: return scaleX | scaleY;
        case Property::Rotation: return rotation;
        case Property::Opacity: return opacity;
        case Property::Value: break;
    }
    return 0;
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Dips below 0 before it rises: at 0.5 it gives about -0.088, so Out(Back, 0.5) overshoots to
// about 1.088.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies of the curve, the second turned around. With Quad, 0.25 gives Quad(0.5) / 2
// = 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the second, with its middle at 1.5 /
// 2.75, is 0.25 above its low of 0.75 at both edges.
float Bounce(float t) {
    auto hop = [t](float middle, float low) { return 7.5625f * Quad(t - middle / 2.75f) + low; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float time) {
    const float t = Clamp01(time);
    // Some curves miss their ends, Expo(0) being 2^-10, so the ends are returned as they are.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
        case Ease::InBounce: return 1 - Bounce(1 - t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

Tween::Tween(Node& node, Property property, Vec2 target, float seconds)
    : node_(&node), property_(property), to_(target), seconds_(seconds), channels_(ChannelsOf(property)) {}

Tween& Tween::With(Ease ease) { return ease_ = ease, *this; }
Tween& Tween::Delay(float seconds) { return elapsed_ = -seconds, *this; }
Tween& Tween::Repeat() { return loop_ = Loop::Repeat, *this; }
Tween& Tween::PingPong() { return loop_ = Loop::PingPong, *this; }
Tween& Tween::OnStart(Action action) { return onStart_ = std::move(action), *this; }
Tween& Tween::Then(Action action) { return onDone_ = std::move(action), *this; }

Tween& Tweens::Add(Node& node, Property property, Vec2 target, float seconds) {
    return *tweens_.emplace_back(std::make_unique<Tween>(node, property, target, seconds));
}

// Only marks the tweens, since a callback may cancel while Step goes through the list. Their
// `Then` actions are not run.
void Tweens::Cancel(Node& node) {
    for (const auto& tween : tweens_) {
        if (tween->node_ == &node) tween->over_ = true;
    }
    node.tweenedScale_ = 0;
}

// Tweens that loop, are still in their delay or have lost all their values to later ones do not
// count.
bool Tweens::IsSettling(const Node& node) const {
    return ranges::any_of(tweens_, [&](const auto& tween) {
        return tween->node_ == &node && !tween->over_ && tween->channels_ != 0 && tween->loop_ == Tween::Loop::Once &&
            tween->elapsed_ >= 0;
    });
}

void Tweens::Step(float seconds) {
    // Those started from here on take their first step in the next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback may add a tween and make the vector move its storage; the
    // tweens themselves stay where they are.
    for (std::size_t index = 0; index < count; ++index) Guarded([&] { Advance(*tweens_[index], seconds); });
    std::erase_if(tweens_, [](const auto& tween) { return tween->over_ || !tween->node_; });
}

void Tweens::Advance(Tween& tween, float seconds) {
    if (tween.over_ || !tween.node_) return;
    // What a step runs past the delay counts as movement: with 0.01 s of delay left, a step of
    // 0.02 s begins the tween 0.01 s in.
    tween.elapsed_ += seconds;
    if (tween.elapsed_ < 0) return;
    if (!tween.begun_) Begin(tween);
    // The OnStart action may have cancelled the tween.
    if (tween.over_) return;

    const double passes = tween.seconds_ > 0 ? tween.elapsed_ / tween.seconds_ : 1;
    if (tween.loop_ == Tween::Loop::Once && passes >= 1 - 1e-5) {
        // Marked before the write, so that Write clears the node's `tweenedScale_`, and before
        // `Then`, so that the tween ends whatever that action does.
        tween.over_ = true;
        Write(tween, tween.to_);
        if (tween.onDone_) tween.onDone_();
        return;
    }
    // After 1.25 passes, Repeat is at 0.25 of its way, while PingPong is on its way back at 0.75.
    const double time =
        tween.loop_ == Tween::Loop::PingPong ? 1 - std::abs(std::fmod(passes, 2) - 1) : std::fmod(passes, 1);
    Write(tween, Lerp(tween.from_, tween.to_, Eased(tween.ease_, static_cast<float>(time))));
}

// Runs after the delay, so a waiting tween leaves the values to earlier ones until then. `begun_`
// is set after the loop, or the tween would take its own channels away.
void Tweens::Begin(Tween& tween) {
    for (const auto& earlier : tweens_) {
        if (!earlier->begun_ || !(earlier->channels_ & tween.channels_) || earlier->node_ != tween.node_.Get())
            continue;
        earlier->channels_ &= ~tween.channels_;
        // A loop with nothing left to write would idle for ever. One that ends by itself is kept,
        // so that its `Then` action still runs.
        if (earlier->channels_ == 0 && earlier->loop_ != Tween::Loop::Once) earlier->over_ = true;
    }
    tween.begun_ = true;
    if (tween.onStart_) Guarded(tween.onStart_);

    // Read after OnStart, so a position set by that action is where the movement starts.
    const Node& node = *tween.node_;
    if (tween.channels_ & (positionX | positionY)) tween.from_ = node.Position();
    if (tween.channels_ & (scaleX | scaleY)) tween.from_ = node.Scale();
    if (tween.channels_ & rotation) tween.from_.x = node.Rotation();
    if (tween.channels_ & opacity) tween.from_.x = node.Opacity();
}

void Tweens::Write(const Tween& tween, Vec2 value) {
    Node& node = *tween.node_;
    if (tween.channels_ & positionX) node.position_.x = value.x;
    if (tween.channels_ & positionY) node.position_.y = value.y;
    if (tween.channels_ & scaleX) node.scale_.x = value.x;
    if (tween.channels_ & scaleY) node.scale_.y = value.y;
    if (tween.channels_ & (scaleX | scaleY))
        node.tweenedScale_ = tween.over_ ? 0 : std::max(tween.from_.x, tween.to_.x);
    if (tween.channels_ & rotation) node.SetRotation(value.x);
    if (tween.channels_ & opacity) node.SetOpacity(value.x);
    if (tween.apply_) tween.apply_(value.x);
}

}  // namespace wm
