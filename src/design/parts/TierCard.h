#pragma once

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

/// The card of one tier of alloy, battery or engine. On the bike all tiers look alike.
class TierCard : public Component {
public:
    int price;  ///< Its share of the unit cost.
    Field<BikeView> currentAvatarImage{"currentAvatarImage"};

    /// Draws the part for the current frame shape, if there is one.
    void DrawForShape();
    void OnShopItemBtnClicked() { SetCostShare(ShareOf(kind_), price); }

protected:
    TierCard(PartKind kind, int tier) : price(Parts(kind)[tier].unitCost), kind_(kind) {}
    void StepBack() { SetCostShareAndCharge(ShareOf(kind_), 0); }

private:
    void OnShown() override { DrawForShape(); }

    PartKind kind_;
};

struct ShopFrameType : TierCard {
    static inline Ref<ShopFrameType> Instance;
    explicit ShopFrameType(int tier) : TierCard(PartKind::Frame, tier) {}
    void FrameOnOff() { DrawForShape(); }
};

struct ShopBatteryType : TierCard {
    static inline Ref<ShopBatteryType> Instance;
    explicit ShopBatteryType(int tier) : TierCard(PartKind::Battery, tier) {}
    void BatteryONOff() { DrawForShape(); }
    using TierCard::StepBack;
};

struct ShopEngineType : TierCard {
    static inline Ref<ShopEngineType> Instance;
    explicit ShopEngineType(int tier) : TierCard(PartKind::Engine, tier) {}
    void EngineONOff() { DrawForShape(); }
    using TierCard::StepBack;
};

}  // namespace wm
