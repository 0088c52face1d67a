#pragma once

namespace wm {

/// Ready-made actions for buttons: `kit::BackButton(ButtonClick::Click)`.
class ButtonClick {
public:
    static void Click();
    static void LockClick();
    static void Slide();
    static void CircleEffectSound();
    /// Opens the saddle shop.
    static void ShopToggleClick();
    static void DreamPanelOpen();
    /// Picks the first fork, and points on to the handlebars.
    static void NewBikeForkItemClick();
};

}  // namespace wm
