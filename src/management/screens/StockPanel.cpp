/*
 * Builds the trading screen: toolbar, chart and order row on the left, and the ledger with
 * capital, benefit and positions on the right. Taps call Chart, StockMenuManager,
 * StockPanelManager or ChangeColors, and Chart reaches the labels and nodes through the fields
 * bound here. Pieces that follow the theme are filed in ChangeColors' lists as they are made. Rows
 * for single positions are not built up front: Chart gets two functions that make them, one for
 * open and one for closed positions.
 */
#include <algorithm>

#include "core/sound/SoundManager.h"
#include "kit/Kit.h"
#include "management/screens/ChartView.h"
#include "management/screens/ManagementParts.h"
#include "management/stocks/ChangeColors.h"
#include "management/stocks/Chart.h"
#include "management/stocks/Position.h"
#include "management/stocks/StockMenuManager.h"
#include "management/stocks/StockPanelManager.h"
#include "platform/Portable.h"

namespace wm {
namespace {

// Also taken off the height of an open position's row, so that row and gap together come to
// theme::touch.
constexpr float rowGap = 9;  ///< Between the positions in their list.

constexpr Ramp rising{Rgb(0x7BDD6A), Rgb(0x35A827), Rgb(0x1E7417)};
// An option's index in the drop-down is its index here: option 2 stands for 10 ticks per candle.
constexpr std::array candleSizes{2, 5, 10, 20, 40};

// Wraps an action so that its sound is requested first. The action is moved into the closure,
// which owns it and can outlive the caller.
Action WithSound(Action action, Sound sound = Sound::ButtonClick) {
    return [sound, action = std::move(action)] {
        SoundManager::PlaySound(sound);
        action();
    };
}

// Pieces that follow the theme.
ViewOf<Box> Inset(View content, Insets padding = {theme::gap, theme::smallGap}) {
    return Panel({.radius = theme::insetRadius}, content.Fill()).Padding(padding).Into(The<ChangeColors>().menus);
}

ViewOf<Label> Caption(const Words& words) {
    return Text(words, text::captionOnDark.Lines(1)).Into(The<ChangeColors>().texts);
}

// Chart reaches the label through the field. ChangeColors holds it in selectedTexts, apart from
// the captions in texts, so that the two can be coloured differently.
ViewOf<Label> Value(std::string name, Field<Label>& field, const TextStyle& style = text::valueOnDark) {
    return Text(Into(field), style).Named(std::move(name)).Into(The<ChangeColors>().selectedTexts);
}

// Index 0 is the gain arrow and index 1 the loss arrow. They lie on the same spot, so they would
// overlap if both were visible.
View Arrows(std::array<Field<Graphic>, 2>& arrows) {
    return Stack(Picture("management/gain", {.tint = Chart::colUP}).Named("gain").Size(33).Into(arrows[0]),
        Picture("management/loss", {.tint = Chart::colDOWN}).Named("loss").Size(33).Into(arrows[1]))
        .Size(33);
}

View Tool(std::string name, std::string_view icon, Action action) {
    return kit::IconButton(std::move(name), icon, theme::steel, WithSound(std::move(action)), theme::smallControl);
}

View CandleSizeList(Chart& chart) {
    std::vector<Words> options;
    options.reserve(std::size(candleSizes));
    for (const int size : candleSizes) options.emplace_back(std::to_string(size));
    // Whether the list is usable is set anew on each update, because the toolbar's mode button can
    // change the plot while the list is on screen.
    return kit::DropDown("candle-size", options,
        [&](int option) {
            SoundManager::PlaySound(Sound::ButtonClick);
            chart.ChangeCandleSize(candleSizes[static_cast<std::size_t>(option)]);
        })
        .Size(170, theme::smallControl)
        .Do([&](DropDown& list) {
            // Starts the list at the chart's current size: 20 gives option 3. A size missing from
            // candleSizes would give 5, one past the last option.
            list.SetValueSilently(
                static_cast<int>(ranges::find(candleSizes, chart.ticksPerCandle) - candleSizes.begin()));
        })
        .Animated([&](DropDown& list, float) { list.SetUsable(chart.plotMode == PlotMode::candles); });
}

View Toolbar(Chart& chart) {
    auto& colors = The<ChangeColors>();
    // Zooming out passes 1 and zooming in passes -1. The average button is a toggle: it reads
    // selectedIndicator at the tap and passes true just when no indicator is selected.
    return Row({.gap = theme::smallGap}, kit::IconTile("icons/stocks", theme::teal, 84),
        Value("title", chart.title, text::valueOnDark.Sized(52).Left()).Margin({9, 0}).Grow(),
        Caption(Phrase("StockMarket_CandleSize")), CandleSizeList(chart),
        // Far enough apart for each to have a fingertip's room.
        Row({.gap = theme::touch - theme::smallControl, .padding = {theme::gap, 0, 0, 0}},
            Tool("zoom-out", "management/zoom-out", [&] { chart.ChangeZoom(1); }),
            Tool("zoom-in", "management/zoom-in", [&] { chart.ChangeZoom(-1); }),
            Tool("mode", "management/plot-mode", [&] { chart.ChangeCandlesPolygon(); }),
            Tool("average", "management/average",
                [&] { chart.ChangeIndicator(chart.selectedIndicator == Indicator::none); }),
            Tool("theme", "icons/sun", [&] { colors.ChangeColorsCallback(); })));
}

// The price is part of the button's face and bound to a field of Chart, so a new quote needs no
// new button.
View TradeButton(
    std::string name, const char* caption, const Ramp& ramp, const char* arrow, Field<Label>& price, Action trade) {
    return Tappable(std::move(name), WithSound(std::move(trade), Sound::OkButton),
        kit::ButtonFace(ramp,
            Row({.gap = 15, .justify = Align::Centre}, Picture(arrow).Size(48),
                Column({}, kit::ButtonText(Phrase(caption), ramp, 38),
                    kit::ButtonText(Into(price), ramp, 30).Named("price"))))
            .Fill())
        .Grow();
}

View OrderRow(Chart& chart) {
    // The stack of fixed size holds the button's place, so that the row does not shift if the
    // button in the field is hidden.
    const auto step = [](std::string name, const char* icon, Action action, Field<Node>& field) {
        return Stack(
            kit::IconButton(std::move(name), icon, theme::blue, WithSound(std::move(action)), theme::smallControl)
                .Into(field))
            .Size(theme::smallControl);
    };
    return Row({.gap = 18, .align = Align::Stretch},
        Inset(Row({.gap = 9},
                  step(
                      "fewer", "icons/minus", [&] { chart.ChangeVolumeMinus(); }, chart.volumeMinus_btn),
                  Column({},
                      Row({.gap = 12, .justify = Align::Centre}, Caption(Phrase("StockMarket_Volume")),
                          Value("volume", chart.input_Volume_txt)),
                      Value("worth", chart.input_Money_Volume_txt, text::valueOnDark.Sized(30)))
                      .Grow(),
                  step(
                      "more", "icons/plus", [&] { chart.ChangeVolumePlus(); }, chart.volumePlus_btn)),
            {15, 9})
            .Width(540),
        TradeButton("buy", "Common_Buy", rising, "management/gain", chart.buy_txt, [&] { chart.PerformBuy(); }),
        TradeButton(
            "sell", "Common_Sell", theme::coral, "management/loss", chart.sell_txt, [&] { chart.PerformSell(); }))
        .Height(129);
}

// Closed positions pass an empty view as the button, since they have nothing left to close.
View PositionRow(Position& position, View button) {
    return Panel({.color = theme::slate.WithAlpha(0.18f), .radius = 18},
        Row({.gap = theme::smallGap, .padding = {15, 0, 0, 0}}, Arrows(position.arrow),
            Text(Into(position.text_name), text::value.Sized(30).Left()).Named("result").Grow(), std::move(button))
            .Fill())
        .Carry(position);
}

/// A tab and the list of positions that it shows, with a hint in its place while it is empty.
struct PositionList {
    View tab, menu;
};

// Makes the tab and the menu as two loose views, so that Ledger can put the tabs side by side in
// one row and stack the menus beneath. The rows field receives the column that holds the
// positions.
PositionList MakePositionList(
    int tab, const std::string& name, const char* caption, const char* hint, Field<Node>& rows) {
    auto& tabs = The<StockMenuManager>();
    View empty = Column({.gap = theme::smallGap, .padding = theme::gap, .justify = Align::Centre},
        Picture("icons/chart").Height(108), Text(Phrase(hint), text::captionOnDark).Into(The<ChangeColors>().texts));
    // Taken before the hint goes into the menu. The closure that uses the pointer belongs to the
    // same menu, so the two live together.
    Node* emptyNode = empty.Get();
    // The row count is checked on each update, so the hint comes and goes without a call from
    // whoever adds or removes rows.
    View menu =
        Stack(Scroll(name, Axis::Vertical, Column({.gap = rowGap, .padding = {0, theme::gap, 0, 0}}).Into(rows)).Fill(),
            empty.Fill())
            .Fill()
            .Hidden(tab != tabs.activeButton)
            .Animated([&rows, emptyNode](Node&, float) { emptyNode->SetVisible(rows->ChildCount() == 0); })
            .Into(tabs.secondaryMenus);
    // The node has to be read from menu here, before menu is moved into the result.
    const auto select = [&tabs, tab, node = menu.Get()] {
        tabs.SetMenuActive(tab);
        node->Show();
    };
    // The entry lands at the end of menuButtons, so the lists have to be made in the order of
    // their tab numbers.
    StockMenuManager::MenuButton& parts = tabs.menuButtons.emplace_back();
    View button =
        Tappable(name + "-tab", WithSound(select), Text(Phrase(caption), text::valueOnDark.Sized(32)).Into(parts.label),
            Panel({.color = theme::volt.base, .radius = theme::pill})
                .FillWidth()
                .Height(6)
                .Anchor(anchor::bottom, {0, 9})
                .Into(parts.marker));
    return {button.Height(theme::smallControl).Grow(), std::move(menu)};
}

View Ledger(Chart& chart) {
    // Separate statements keep tab 0 ahead of tab 1; as arguments of one call, the two could be
    // made in either order.
    PositionList open = MakePositionList(0, "open", "StockMarket_Open", "StockMarket_NoneOpen", chart.menu_Trade);
    PositionList closed =
        MakePositionList(1, "closed", "StockMarket_Closed", "StockMarket_NoneClosed", chart.menu_Historic);
    return Column({.gap = 18},
        Row({.gap = 18},
            Column({}, Caption(Phrase("StockMarket_Capital")),
                Value("capital", chart.capital_txt, text::valueOnDark.Sized(42)))
                .Grow(),
            kit::CloseButton([] { StockPanelManager::Instance->StockPanelOff(); }))
            .Height(theme::smallControl),
        Inset(Row({.gap = theme::smallGap}, Caption(Phrase("StockMarket_Benefit")),
                  Text(Into(chart.benefit_txt), text::valueOnDark.Sized(44).Right()).Named("benefit").Grow(),
                  Arrows(chart.benefitArrows).Named("trend")))
            .Height(90),
        Inset(Column({}, Row({.gap = theme::gap}, std::move(open.tab), std::move(closed.tab)),
                  Stack(std::move(open.menu), std::move(closed.menu)).Grow(),
                  Caption(Into(chart.timerText)).Named("countdown").Margin({0, 9, 0, 0})),
            {theme::smallGap, 0, theme::smallGap, theme::smallGap})
            .Grow(),
        kit::TextButton("close-all", Phrase("StockMarket_CloseAll"),
            WithSound([&] { chart.CloseTransactions(); }, Sound::Coins), {.height = 129})
            .Into(chart.closeTransaction_Btn));
}

}  // namespace

void BuildStockPanel() {
    auto& chart = The<Chart>();
    auto& colors = The<ChangeColors>();
    chart.historicPrefab = [](Position& position) { return PositionRow(position, View()).Height(66); };
    chart.positionPrefab = [&](Position& position) {
        // The position is captured by reference and its index is read at the tap, so an index that
        // has changed since the row was made is still the current one. The Position has to live as
        // long as its row.
        const Action close = WithSound([&] { chart.CloseTransaction(position.index); }, Sound::Coins);
        return PositionRow(position, kit::IconButton("end", "icons/close", theme::steel, close, theme::smallControl))
            .Named("position")
            .Height(theme::touch - rowGap);
    };

    // The top margin keeps the terminal clear of the top bar. The transparent panel added to it
    // draws just the outline, and ChangeColors gets the terminal itself as the background to
    // recolour.
    View terminal =
        Panel({.radius = 42, .shadow = true},
            Row({.gap = 18, .padding = theme::gap, .align = Align::Stretch},
                Column({.gap = 18}, Toolbar(chart), Inset(New<ChartView>(chart, colors).Named("chart"), 0).Grow(),
                    OrderRow(chart))
                    .Grow(),
                Ledger(chart).Width(480))
                .Fill())
            .Fill()
            .Margin({theme::gap, theme::topBarHeight + 18, theme::gap, 18})
            .With(Panel({.color = color::clear, .radius = 42, .border = 4, .borderColor = theme::slate}).Fill())
            .Into(colors.background);
    // The scrim is inside the sliding panel, so it moves and fades together with the terminal.
    Mount(Layer::Panel,
        SlidingPanel("stock", StockPanelManager::stockY, StockPanelManager::awayY,
            Stack(kit::Scrim(), std::move(terminal)).Fill())
            .Hidden()
            .Carry(chart)
            .Into(The<StockPanelManager>().stockPanel));
}

}  // namespace wm
