/*
 * Copies the share's title and price range to `StockPanelManager`, replacing those of the share
 * chosen before.
 */
#include "management/stocks/StockSharesEnumSetup.h"

#include "management/stocks/StockPanelManager.h"

namespace wm {

void StockSharesEnumSetup::SetupStockIndex() const {
    StockPanelManager& panels = *StockPanelManager::Instance;
    panels.title = stockTitle;
    panels.stockMinPrice = minPrice;
    panels.stockMaxPrice = maxPrice;
}

}  // namespace wm
