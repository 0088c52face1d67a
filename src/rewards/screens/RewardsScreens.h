#pragma once

#include "platform/ui/Button.h"

namespace wm {

/// Offers, boxes, the prize wheel, videos and the gallery.
void BuildRewardsScreens();
/// For the first scene.
void StartCrashReporting();

// Views that sit inside the screens of other areas.

/// The daily deal, the rocket-card offers and the boxes, for the finance panel. It fills the room it is given, which
/// should be at least 1130 by 590.
View OffersPage();

/// The game's version, for the settings panel.
View VersionLabel();

/// Shares a card of the bike being designed, for a reward. It belongs on the design's share step.
ViewOf<Button> ShareCardButton();

}  // namespace wm
