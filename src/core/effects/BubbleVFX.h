#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// An idea that pops up now and then while a prototype is built, and is worth a rating point if caught. Every catch
/// starts one more chain of pop-ups, so a quick player gets more ideas.
class BubbleVFX : public Component {
public:
    static inline Ref<BubbleVFX> Instance;

    /// Rests at scale 0.
    Field<Button> button{"button"};
    Field<Emitter> plusOneVfx{"plusOneVfx"};
    float popupDelay = 0;
    float popupFirstDelay = 0;

    void BubblePopUp();
    void ActivateBubble();
    void BubbleClicked();

private:
    void OnCreated() override;
    void OnShown() override;
    void PopUpAfter(float seconds);
    void ScaleBubble(float scale, float seconds);
};

/// Catches a company's first idea for the player, to show how it is done.
class HandClickAnim : public Component {
public:
    Field<Node> handClick_icon{"handClick_icon"};
    Field<BubbleVFX> bubbleVfx_script{"bubbleVfx_script"};

    void HandClickOn();

private:
    void OnShown() override { HandClickOn(); }
};

}  // namespace wm
