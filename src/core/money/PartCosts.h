#pragma once

namespace wm {

// The parts whose cost is set outright: the word in their operations' names, and their field.
// clang-format off
#define WM_PRICED_PARTS(PART) \
    PART(Frame, frameCost) PART(FrameType, frameTypeCost) PART(Battery, batteryCost) PART(Engine, enginCost) \
    PART(Stickers, stickersCost) PART(Fonts, fontsCost) PART(Wheels, wheelsCost) PART(Fork, forkCost) \
    PART(Handlebar, handlebarCost) PART(Breaks, breaksCost) PART(Gears, gearsCost) PART(Pedals, pedalsCost) \
    PART(Saddle, saddleCost) PART(Crankset, cranksetCost)
// clang-format on

/// The unit cost of the design under work, and the fifteen shares that it is summed from.
class PartCosts {
public:
    float bikeCost = 0;

    // For each part, as for the frame: `frameCost`, `AddFrameCostCoins(amount)` to set it, `MinusFrameCostCoins()` to
    // clear it.
#define WM_PART(Part, cost)                                    \
    float cost = 0;                                            \
    void Add##Part##CostCoins(float amount) { cost = amount; } \
    void Minus##Part##CostCoins() { cost = 0; }
    WM_PRICED_PARTS(WM_PART)
#undef WM_PART

    float featuresCost = 0;
    /// Takes the surcharges of the fitted features from the parts catalogue.
    void AddFeaturesCostCoins();
    void MinusFeaturesCoins() { featuresCost = 0; }

    /// Sums the shares into `bikeCost`.
    void AddCostCoins2();
    /// Clears the shares and their sum.
    void ZeroCost();
    /// Clears the shares alone.
    void SpearsCostNull();

    void AddCostCoins(float amount) { bikeCost = amount; }
    void AddBikeCostCoins(float amount) { bikeCost += amount; }
    void SubtractBikeCostCoins(float amount) { bikeCost -= amount; }
};

}  // namespace wm
