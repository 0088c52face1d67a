/*
 * Opens shop tabs by group and schedules a return to the wheels both at the start and on each
 * showing.
 */
#pragma once

#include <vector>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

/// The tabs of the accessory shop. It always opens on the wheels.
class ShopManagerShop : public Component {
public:
    static inline Ref<ShopManagerShop> Instance;

    // In the order of TabOf, as are the toggles; one index picks from both.
    std::vector<Ref<Node>> shopPanelsShop;
    std::vector<Ref<Toggle>> toggles;

    void Select(BikePartGroup group);
    void Wheels2() { Select(BikePartGroup::Wheels); }
    void Fork2() { Select(BikePartGroup::Fork); }
    void Handlebar2() { Select(BikePartGroup::Handlebar); }
    void Brakes2() { Select(BikePartGroup::Brakes); }
    void Saddle2() { Select(BikePartGroup::Saddle); }
    void Gears2() { Select(BikePartGroup::Gears); }
    void Crankset2() { Select(BikePartGroup::Crankset); }
    void Pedals2() { Select(BikePartGroup::Pedals); }

private:
    // Start schedules its own, later call. Neither cancels the other, and a tab chosen during the
    // wait gives way to the wheels.
    void OnShown() override { ReturnToWheels(0.3f); }
    void Start() override { ReturnToWheels(1.3f); }
    void ReturnToWheels(float delay);
};

}  // namespace wm
