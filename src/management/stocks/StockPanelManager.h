#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// Opens and closes the list of shares and the trading panel.
class StockPanelManager : public Component {
public:
    static inline Ref<StockPanelManager> Instance;
    static constexpr float sharesY = -185, stockY = -190, awayY = -1200;

    Field<Node> stockPanel{"stockPanel"}, stockSharesPanel{"stockSharesPanel"};
    /// One of each for every share. The buttons carry a `StockSharesEnumSetup`.
    std::vector<Ref<Node>> stockBtn;
    std::vector<Ref<Image>> iconSprite;
    std::vector<Ref<Label>> stockPrice;
    std::vector<std::string> iconTextures;

    // The chosen share.
    float stockMinPrice = 0, stockMaxPrice = 0;
    std::string title;
    /// Stays set while a position keeps the chart trading off screen.
    bool isStockOpen = false;

    /// After a change of coins: `Chart::UpdateCaptital(0)` if the stock panel is open and its chart exists.
    static void RefreshCapital();

    /// The office's stock-market button.
    void StockSharesPanelOn();
    void StockSharesPanelOff();
    void StockPanelOn();
    void StockPanelOff();
    void StockPriceSetup();
    /// The last position is closed: a panel that was kept alive only for it can go.
    void TradingEnded();

private:
    void PutStockPanelAway();

    bool isOnScreen_ = false;
};

}  // namespace wm
