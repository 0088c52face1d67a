#pragma once

#include "platform/ui/View.h"

namespace wm {

/// The five offices and the three stores, of which the hub shows one at a time.
View Backgrounds();
View BuildingsPanel();
View StoresPanel();
/// The box in which a building is offered and bought.
View BuildingOffer();

}  // namespace wm
