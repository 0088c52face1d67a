#pragma once

#include "platform/ui/Button.h"

namespace wm {

/// Offers, boxes, the prize wheel, videos and the gallery.
void BuildRewardsScreens();

// Views that sit inside the screens of other areas.

/// The daily deal, the rocket-card offers and the boxes, for the finance panel. It fills the room it is given, which
/// should be the width of a large window and at least 590 high.
View OffersPage();

/// The office's button for the free box, as large as a `kit::HubButton`.
ViewOf<Button> FreeBackpackButton();

/// Shares a card of the bike being designed, for a reward. It belongs on the design's share step.
ViewOf<Button> ShareCardButton();

}  // namespace wm
