#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace wm {

enum class UIAnimationTypes { Move, Scale, ScaleX, ScaleY, Fade };

/// Moves, scales or fades a panel in, and on request plays that backwards and hides it.
class UITweener : public Component {
public:
    /// The node that carries it, unless set.
    Ref<Node> objectToAnimate;
    UIAnimationTypes animationType = UIAnimationTypes::Move;
    Ease easeType = Ease::Linear;
    float duration = 0;
    float delay = 0;
    bool hideDuringDelay = false;
    bool pingpong = false;
    /// A scale or a fade jumps to `from` first; a move always does.
    bool startPositionOffset = false;
    bool animateOnShow = false;
    /// A fade takes its opacity from x.
    Vec2 from, to;

    void Show() { HandleTween(); }
    void Disable();
    /// Runs `onComplete` in place of hiding.
    void Disable(const Action& onComplete);
    void SwapDirection();

private:
    void OnShown() override;
    Tween& HandleTween();
    Tween& StartTween(Node& node);
};

}  // namespace wm
