/*
 * Offers one Select for a group known at run time and a parameterless form per group, over lists
 * that share the tab order.
 */
#pragma once

#include <vector>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

/// The tabs of the workshop's accessory step.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> Instance;

    std::vector<Ref<Node>> shopPanels;
    std::vector<Ref<Toggle>> toggles;
    // Indexed with TabOf(group) under a bounds check, so it needs an entry for each group, even
    // for those without a pick.
    std::vector<Ref<Node>> chosenMarks;

    void Select(BikePartGroup group);
    void Wheels() { Select(BikePartGroup::Wheels); }
    void Fork() { Select(BikePartGroup::Fork); }
    void Handlebar() { Select(BikePartGroup::Handlebar); }
    void Brakes() { Select(BikePartGroup::Brakes); }
    void Saddle() { Select(BikePartGroup::Saddle); }
    void Gears() { Select(BikePartGroup::Gears); }
    void Crankset() { Select(BikePartGroup::Crankset); }
    void Pedals() { Select(BikePartGroup::Pedals); }

    /// Ticks the groups that have a pick.
    void ItemSelectedNotificationOn();

private:
    void OnShown() override;
};

}  // namespace wm
