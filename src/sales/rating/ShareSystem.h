#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The finished bike's card. Every showing rates the design anew.
class ShareSystem : public Component {
public:
    static inline Ref<ShareSystem> Instance;

    Field<Label> frameText{"frameText"};
    Field<Graphic> frameSlider{"frameSlider"};
    Field<Label> batteryText{"batteryText"};
    Field<Graphic> batterySlider{"batterySlider"};
    Field<Label> engineText{"engineText"};
    Field<Graphic> engineSlider{"engineSlider"};
    Field<Label> sellingPriceUI{"sellingPriceUI"};

    void FrameInfo();
    void BatteryInfo();
    void EngineInfo();
    /// Shows the price.
    void AverageValue();

private:
    void OnShown() override;
};

}  // namespace wm
