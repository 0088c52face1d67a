/*
 * Plays one tween from `from` to `to`. Disable swaps the two ends, plays the same tween and swaps
 * them back when it finishes, so that the next Show runs forwards again. HandleTween adds the
 * delay, easing and repetition that all kinds share, and StartTween picks the motion.
 */
#include "core/widgets/UITweener.h"

#include <utility>

#include "platform/scene/Node.h"

namespace wm {

void UITweener::OnShown() {
    if (animateOnShow) Show();
}

void UITweener::Disable() {
    Disable([this] { GetNode().Hide(); });
}

void UITweener::Disable(const Action& onComplete) {
    SwapDirection();
    // The component may be gone when the tween ends, so the callback tests a Ref before it touches
    // any member.
    HandleTween().Then([self = Ref(this), onComplete] {
        if (!self) return;
        self->SwapDirection();
        if (onComplete) onComplete();
    });
}

void UITweener::SwapDirection() { std::swap(from, to); }

Tween& UITweener::HandleTween() {
    if (!objectToAnimate) objectToAnimate = &GetNode();
    Node& node = *objectToAnimate;
    Tween& tween = StartTween(node).Delay(delay).With(easeType);
    if (hideDuringDelay && delay >= 0) {
        node.SetOpacity(0);
        tween.OnStart([&node] { node.SetOpacity(1); });
    }
    return pingpong ? tween.PingPong() : tween;
}

Tween& UITweener::StartTween(Node& node) {
    if (animationType == UIAnimationTypes::Move) {
        // The jump is made at once, so the node waits out any delay at `from`.
        node.SetPosition(from);
        return node.MoveTo(to, duration);
    }
    if (animationType == UIAnimationTypes::Fade) {
        if (startPositionOffset) node.SetOpacity(from.x);
        return node.FadeTo(to.x, duration);
    }
    // Both ends take the present height, so only the width changes.
    if (animationType == UIAnimationTypes::ScaleX) from.y = to.y = GetNode().Scale().y;
    if (animationType == UIAnimationTypes::ScaleY) from.x = to.x = GetNode().Scale().x;
    if (startPositionOffset) node.SetScale(from);
    return node.ScaleTo(to, duration);
}

}  // namespace wm
