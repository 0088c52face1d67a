/*
 * Keeps the idea bubble coming back through a chain of timers: each pop-up either shows the bubble
 * and sets the next timer, or finds it already out and tries again later. A click gives the
 * reward, hides the bubble and sets a timer of its own.
 */
#include "core/effects/BubbleVFX.h"

#include "core/effects/vfxController.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/timers/CountDownTimer.h"
#include "platform/scene/Emitter.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"

namespace wm {

void BubbleVFX::OnCreated() {
    button->onTap.Bind([this] { BubbleClicked(); });
}

void BubbleVFX::OnShown() {
    if (button->Scale().x > 0.1f) ScaleBubble(1, 0.2f);
    popupFirstDelay = Rng().Range(2.0f, 6.0f);
    PopUpAfter(popupFirstDelay);
}

void BubbleVFX::BubblePopUp() {
    // Returning without a new timer ends this chain; showing the component again starts another.
    if (!CountDownTimer::isBubbleAllowed || !Record().isBankTut) return;
    popupDelay = Rng().Range(6.0f, 9.0f);
    // Only a bubble fully at rest may pop up; one still growing or shrinking counts as out.
    if (button->Scale().x == 0) {
        ActivateBubble();
    } else {
        PopUpAfter(9);
    }
}

void BubbleVFX::ActivateBubble() {
    SoundManager::PlaySound(Sound::Yahoo);
    ScaleBubble(1, 0.4f);
    After(2, [this] {
        ScaleBubble(0, 0.1f);
        PopUpAfter(popupDelay);
    });
}

void BubbleVFX::BubbleClicked() {
    const Vec2 point = GetNode().ToCanvas();
    vfxController::Instance->FxPinOnBubble(point.x, point.y);
    plusOneVfx->Play();
    ScaleBubble(0, 0.1f);
    PopUpAfter(popupDelay);
    // The rating's save takes this along.
    Record().isHandClickBubbleVfx = true;
    CountDownTimer::Instance->RatingSetUpAfterBubbleClick();
}

void BubbleVFX::PopUpAfter(float seconds) {
    After(seconds, [this] { BubblePopUp(); });
}

void BubbleVFX::ScaleBubble(float scale, float seconds) { button->ScaleTo(scale, seconds).With(Ease::InBounce); }

void HandClickAnim::HandClickOn() {
    handClick_icon->SetVisible(!Record().isHandClickBubbleVfx);
    // The click below sets this flag, so the demonstration is not repeated for the same record.
    if (Record().isHandClickBubbleVfx) return;
    After(1.3f, [this] {
        handClick_icon->Hide();
        bubbleVfx_script->BubbleClicked();
    });
}

}  // namespace wm
