#pragma once

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

/// Research, paid in coins and hearts.
class Startups : public Component {
public:
    static inline Ref<Startups> Instance;

    /// Buys a tier and equips it, or buys a feature. What is owned already is not paid for again.
    void Research(PartKind kind, int index);
    void MessageNoMoneyOn(int coins, int hearts);

    void FrameBuy1() { Research(PartKind::Frame, 1); }
    void FrameBuy2() { Research(PartKind::Frame, 2); }
    void FrameBuy3() { Research(PartKind::Frame, 3); }
    void FrameBuy4() { Research(PartKind::Frame, 4); }
    void BatteryBuy1() { Research(PartKind::Battery, 1); }
    void BatteryBuy2() { Research(PartKind::Battery, 2); }
    void BatteryBuy3() { Research(PartKind::Battery, 3); }
    void BatteryBuy4() { Research(PartKind::Battery, 4); }
    void EngineBuy1() { Research(PartKind::Engine, 1); }
    void EngineBuy2() { Research(PartKind::Engine, 2); }
    void EngineBuy3() { Research(PartKind::Engine, 3); }
    void EngineBuy4() { Research(PartKind::Engine, 4); }
    void FeaturesBuy1() { Research(PartKind::Feature, 1); }
    void FeaturesBuy2() { Research(PartKind::Feature, 2); }
    void FeaturesBuy3() { Research(PartKind::Feature, 3); }

private:
    void Announce(PartKind kind, int index);
};

}  // namespace wm
