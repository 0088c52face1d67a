/*
 * Draws a tier's picture in the current frame shape, if one is chosen, and records that shape for
 * batteries and engines.
 */
#include "design/parts/TierCard.h"

#include "core/record/SaveData.h"
#include "design/bike/BikeView.h"
#include "design/frames/Shop.h"

namespace wm {

void TierCard::DrawForShape() {
    const std::optional<int> shape = *Shop::currentShape;
    if (!shape) return;
    currentAvatarImage->SetShape(*shape);
    if (kind_ == PartKind::Battery) Record().batteryIndex = *shape;
    if (kind_ == PartKind::Engine) Record().engineIndex = *shape;
}

}  // namespace wm
