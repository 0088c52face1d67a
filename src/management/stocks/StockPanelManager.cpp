/*
 * Leads the player from the list of shares to the trading panel and back out, sliding each in or
 * out and covering the office meanwhile. `isStockOpen` and `isOnScreen_` part ways once the panel
 * is closed over an open position: it is then off screen but not hidden, so that its chart trades
 * on. `TradingEnded` later puts it away. The hiding is left to named calls a second after the
 * slide begins, and reopening a panel must cancel them first.
 */
#include "management/stocks/StockPanelManager.h"

#include "core/money/Game.h"
#include "core/sound/SoundManager.h"
#include "management/OfficeCover.h"
#include "management/stocks/Chart.h"
#include "management/stocks/StockSharesEnumSetup.h"
#include "office/news/News.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr int iconsInUse = 9;
constexpr std::string_view hideShares = "HideShares", hideStock = "HideStock";

void SlideIn(Node& panel, float y) {
    SoundManager::PlaySound(Sound::Yes);
    panel.Show();
    panel.MoveYTo(y, 0.7f).With(Ease::InOutSine);
    SetOfficeCovered(true);
}

void SlideOut(Node& panel) {
    SoundManager::PlaySound(Sound::MenuOut);
    panel.MoveYTo(StockPanelManager::awayY, 0.5f).With(Ease::InOutSine);
    SetOfficeCovered(false);
}

}  // namespace

void StockPanelManager::RefreshCapital() {
    if (Instance && Instance->isStockOpen && Chart::instance) Chart::instance->UpdateCaptital(0);
}

void StockPanelManager::StockSharesPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    if (Chart::isPositionOpen) return StockPanelOn();
    if (Game::Instance->isBankrupt || isOnScreen_) return;

    // The last chart may still be on its way out; it must be gone before the next share is chosen.
    CancelCalls();
    // `hideStock` has just been cancelled with the rest, so the panel is hidden here.
    stockPanel->Hide();
    SlideIn(*stockSharesPanel, sharesY);
    StockPriceSetup();
    News::Instance->StopAllRoutines();
    Game::Instance->OnSaveGame();
}

void StockPanelManager::StockSharesPanelOff() {
    SlideOut(*stockSharesPanel);
    CallLater(hideShares, 1, [this] { stockSharesPanel->Hide(); });
}

void StockPanelManager::StockPriceSetup() {
    // The lists run in parallel: `stockPrice` and `iconSprite` need an entry for each button.
    for (std::size_t share = 0; share < stockBtn.size(); ++share) {
        const auto& terms = *stockBtn[share]->Carried<StockSharesEnumSetup>();
        stockPrice[share]->SetText(Shortest(Rng().Range(terms.minPrice, terms.maxPrice)));
        // The upper bound is left out, so the pictures are 0 to 8, and two shares may draw the
        // same one.
        iconSprite[share]->SetPicture(iconTextures.at(static_cast<std::size_t>(Rng().Range(0, iconsInUse))));
    }
}

void StockPanelManager::StockPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    isStockOpen = true;
    isOnScreen_ = true;
    CancelCalls(hideStock);
    News& news = *News::Instance;
    news.isPositive = false;
    news.isNegative = false;
    news.StopAllRoutines();
    After(0.3f, [this] {
        SlideIn(*stockPanel, stockY);
        RefreshCapital();
    });
}

void StockPanelManager::StockPanelOff() {
    StopAllRoutines();
    isOnScreen_ = false;
    SlideOut(*stockPanel);
    if (!Chart::isPositionOpen) PutStockPanelAway();
}

void StockPanelManager::TradingEnded() {
    if (!isOnScreen_) PutStockPanelAway();
}

void StockPanelManager::PutStockPanelAway() {
    // From here `RefreshCapital` passes the chart by. A slide just begun takes 0.5 seconds, so the
    // hiding a second later comes after it.
    isStockOpen = false;
    CallLater(hideStock, 1, [this] {
        // A position may have been opened on the panel as it slid away.
        isStockOpen = Chart::isPositionOpen;
        stockPanel->SetVisible(isStockOpen);
    });
}

}  // namespace wm
