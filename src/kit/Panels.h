#pragma once

#include <string>

#include "kit/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"

namespace wm::kit {

/// The largest window that fits under the top bar on every display.
inline constexpr Vec2 largeWindow{1680, 924};

struct WindowStyle {
    std::string icon;
    Ramp ramp = theme::blue;
    /// A height of `Placement::automatic` follows the content. Header and padding take 72 by 207 of it.
    Vec2 size = largeWindow;
    Action onClose;  ///< Without it there is no close button.
    Slot<Button> closeButton;
    Slot<Node> window;  ///< The window without a modal's veil.
    View headerExtra;   ///< At the right of the title.
};

/// A cream window with a coloured header. The content fills it.
View Window(const Words& title, WindowStyle style, View content);
/// A window over a dimmed screen, centred under the top bar. It springs in when shown; scaling the whole modal works
/// too, and at scale 0 it is gone, veil and all.
View Modal(std::string name, const Words& title, WindowStyle style, View content);
/// Dims and blocks all that lies below. `SetHole` makes it a spotlight.
ViewOf<Veil> Scrim(float opacity = 0.74f);
/// A full screen with a backdrop picture that blocks what lies below; the content fills the room under the top bar.
View FullScreen(std::string name, std::string_view backdrop, View content);

// Grounds. The content fills each, inside its padding.
/// Cream with a lip and a shadow: a window without a header. Blocks taps.
ViewOf<Box> Sheet(View content, Insets padding = theme::largeGap);
/// White with a lip, for use on cream.
ViewOf<Box> Card(View content, Insets padding = theme::gap);
/// Dark with a thin border, for use over scenery. Blocks taps.
ViewOf<Box> Glass(View content, Insets padding = theme::gap);
/// A sunken patch.
ViewOf<Box> Well(View content, Color color = theme::sand, Insets padding = {theme::gap, theme::smallGap});
/// A glowing coloured patch that shows a picture off.
ViewOf<Box> Showcase(const Ramp& ramp, View content);

/// A cream speech bubble with its tail on the left and the speaker's name on a violet tag. Blocks no taps.
View SpeechBubble(const Words& speaker, View content);

}  // namespace wm::kit
