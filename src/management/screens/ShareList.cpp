/*
 * Builds two pieces of the stock market: the panel where a company is picked and the ticker band
 * under the top bar. Each card ties a company's name and price range to a StockSharesEnumSetup
 * object, and a tap sets up that company and swaps the share panel for the stock panel. The ticker
 * band starts hidden and without items; StockTicker gets TickerItem as the function that makes
 * them.
 */
#include "kit/Kit.h"
#include "management/screens/ManagementParts.h"
#include "management/stocks/StockPanelManager.h"
#include "management/stocks/StockSharesEnumSetup.h"
#include "management/stocks/StockTicker.h"
#include "office/hub/UIManager.h"

namespace wm {
namespace {

struct PriceRange {
    float lowest, highest;
};

/// The first companies of the ticker are the ones on offer.
constexpr std::array<PriceRange, 8> shares{{{1'800, 2'400}, {2'600, 3'200}, {3'400, 4'100}, {4'300, 5'000},
    {5'200, 6'100}, {6'400, 7'300}, {7'600, 8'500}, {8'800, 9'900}}};
constexpr int emblemCount = 10;

View ShareCard(StockPanelManager& panels, int share) {
    const auto at = static_cast<std::size_t>(share);
    // The names and the price ranges are read at the same index, so a new order in one has to be
    // matched in the other.
    auto& terms = Make<StockSharesEnumSetup>(
        std::string(StockTicker::companyNameItems_txt[at]), shares[at].lowest, shares[at].highest);
    // SetupStockIndex comes first, so that the chosen company is in place when the stock panel is
    // turned on.
    const auto choose = [&] {
        terms.SetupStockIndex();
        panels.StockPanelOn();
        panels.StockSharesPanelOff();
    };
    // Steps of 3 modulo 10 give the eight cards eight different pictures: 0, 3, 6, 9, 2, 5, 8, 1.
    const std::string course = "management/course-" + std::to_string(share * 3 % 10);
    // The list stockPrice gains one label per card here, so its order is the order in which the
    // cards are built.
    return kit::ChoiceCard("share-" + std::to_string(share), choose,
        Column({.gap = 9},
            Panel({.color = theme::navy, .bottom = theme::night, .radius = theme::insetRadius},
                Row({.gap = theme::smallGap, .padding = 15}, Picture().Size(132).Into(panels.iconSprite),
                    Picture(course).Height(96).Grow())
                    .Fill())
                .Grow(),
            Text(terms.stockTitle, text::value).Named("name"),
            kit::PriceTag(kit::Currency::Coins, Into(panels.stockPrice.emplace_back()))))
        .Carry(terms)
        .Into(panels.stockBtn);
}

// The item's left edge is pinned to its parent's right edge, so it starts just outside.
View TickerItem(StockTickerItem& item) {
    const TextStyle words = text::valueOnDark.Sized(30);
    return Row({.gap = 15}, Spacer(), Text(Into(item.name_txt), words), Picture().Size(66, 33).Into(item.chart_img),
        Text(Into(item.quote_txt), words), Spacer(), Panel({.color = theme::navy}).Size(3, 27))
        .Size(StockTicker::itemWidth, theme::tickerHeight)
        .Pin(anchor::right, anchor::left)
        .Carry(item);
}

}  // namespace

void BuildShareList() {
    auto& panels = The<StockPanelManager>();
    for (int emblem = 0; emblem < emblemCount; ++emblem) {
        // Appends, so a second call would list the emblems twice.
        panels.iconTextures.push_back("management/emblem-" + std::to_string(emblem));
    }
    View modal = kit::Modal("list", Phrase("StockMarket_Title"),
        {.icon = "icons/stocks", .ramp = theme::teal, .onClose = [&] { panels.StockSharesPanelOff(); }},
        Column({.gap = 18}, Text(Phrase("StockMarket_Choose"), text::body.In(theme::slate)),
            Grid({.columns = 4, .gap = theme::gap}, Each(shares.size(), [&](int i) {
                return ShareCard(panels, i);
            })).Grow()));
    Mount(Layer::Panel,
        SlidingPanel("shares", StockPanelManager::sharesY, StockPanelManager::awayY, std::move(modal))
            .Hidden()
            .Into(panels.stockSharesPanel));
}

void BuildTicker() {
    auto& ticker = The<StockTicker>();
    auto& office = The<UIManager>();
    ticker.tickerItemPrefab = TickerItem;
    // Needs mainMenuCanvas to exist already. The offset puts the band right below the top bar, and
    // clipping cuts off items beyond its ends.
    office.mainMenuCanvas->Add(Panel({.color = theme::night})
                                   .Named("ticker")
                                   .FillWidth()
                                   .Height(theme::tickerHeight)
                                   .Anchor(anchor::top, {0, -theme::topBarHeight})
                                   .Clipped()
                                   .Readable()
                                   .Hidden()
                                   .Carry(ticker)
                                   .Into(office.stockTicker_Btn));
}

}  // namespace wm
