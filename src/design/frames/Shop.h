#pragma once

#include <array>
#include <optional>

#include "design/bike/BikeLook.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

struct ShapePrice {
    int coins;
    int rating;  ///< Design rating points, which are spent too.
};
inline constexpr std::array<ShapePrice, shapeCount> shapePrices = {{{0, 0}, {1'000'000, 35}, {2'500'000, 100},
    {5'000'000, 200}, {10'000'000, 300}, {15'000'000, 400}, {20'000'000, 600}, {50'000'000, 900}}};

/// Sells the frame shapes, and holds the one chosen for the design.
class Shop : public Component {
public:
    static inline Ref<Shop> Instance;
    /// None until one is chosen, and again after a step back to the carousel.
    static inline Global<std::optional<int>> currentShape;

    Field<Node> pointArrowBuy{"pointArrowBuy"}, pointArrowNext{"pointArrowNext"};

    /// Even the free shape has to be taken. An owned one is not paid for again.
    void BuyFrame(int frameIndex);
    /// Goes on with that shape, if it is owned.
    void OnShopItemBtnClicked(int Index);
    void MessageNoMoneyOn(int price, int emplQualification);
    void StepBack() { currentShape = std::nullopt; }

private:
    void Start() override;
    void TakeFreeShape();
    void Purchase(int shape);
};

}  // namespace wm
