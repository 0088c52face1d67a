#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The finished bike's card. Every showing rates the design anew.
class ShareSystem : public Component {
public:
    static inline Ref<ShareSystem> Instance;

    Field<Label> frameText;
    Field<Graphic> frameSlider;
    Field<Label> batteryText;
    Field<Graphic> batterySlider;
    Field<Label> engineText;
    Field<Graphic> engineSlider;
    Field<Label> sellingPriceUI;

    void FrameInfo();
    void BatteryInfo();
    void EngineInfo();
    /// Shows the price.
    void AverageValue();

private:
    void OnShown() override;
};

}  // namespace wm
