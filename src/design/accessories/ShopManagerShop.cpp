/*
 * Switches the shop's tabs by TabOf index and returns to the wheels after a delay.
 */
#include "design/accessories/ShopManagerShop.h"

#include "design/workshop/TabStrip.h"
#include "platform/ui/Button.h"

namespace wm {

void ShopManagerShop::Select(BikePartGroup group) { OpenTab(toggles, shopPanelsShop, TabOf(group)); }

void ShopManagerShop::ReturnToWheels(float delay) {
    // Locked at once, ahead of the delayed opening.
    toggles.at(TabOf(BikePartGroup::Wheels))->SetUsable(false);
    After(delay, [this] { Wheels2(); });
}

}  // namespace wm
