#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace wm {

/// The share behind one button of the list.
class StockSharesEnumSetup : public Component {
public:
    StockSharesEnumSetup(std::string title, float lowest, float highest)
        : minPrice(lowest), maxPrice(highest), stockTitle(std::move(title)) {}

    float minPrice, maxPrice;
    std::string stockTitle;

    /// Makes it the share that the chart shows next.
    void SetupStockIndex() const;
};

}  // namespace wm
