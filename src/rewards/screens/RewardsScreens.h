#pragma once

namespace wm {

/// Offers, boxes, the prize wheel, videos and the gallery.
void BuildRewardsScreens();

}  // namespace wm
