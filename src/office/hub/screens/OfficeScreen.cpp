/*
 * Builds the office view: the company sign at the top, columns of buttons at the sides, and the
 * promote and home buttons in the lower right corner. Most buttons send a named click to the
 * office, while a few open their panel directly. Some arrows and glows are registered with both
 * the office and the dialogues, so that either can show or hide the same node. Everything lies on
 * one canvas that can be hidden as a whole, with a second, empty canvas above it.
 */
#include "core/record/SaveData.h"
#include "core/text/NameLabels.h"
#include "expansion/map/MapPanelOnOff.h"
#include "kit/Kit.h"
#include "management/stocks/StockPanelManager.h"
#include "office/finance/InfoBalanceButton.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/HubViews.h"
#include "office/hub/screens/OfficeSlots.h"
#include "office/secretary/Dialogues.h"

namespace wm {
namespace {

// The glow of the home button and the position of the promote button are derived from this, so a
// change here moves both.
constexpr Vec2 homeButtonSize{440, 140};

/// Calms a busy background behind a column of buttons.
View EdgeShade(Vec2 side) {
    // One picture serves both sides: a horizontal scale of -1 mirrors it for the right.
    return Picture("hub/edge-shade", {.fit = Fit::Stretch})
        .Width(officeSideWidth * 1.5f)
        .FillHeight()
        .Anchor(side)
        .Scaled(side == anchor::left ? 1 : -1, 1);
}

/// Hangs from the ceiling on two cords.
View CompanySign(UIManager& office) {
    constexpr BoxStyle cord{.color = theme::ink};
    constexpr BoxStyle board{.color = theme::navy,
        .bottom = theme::ink,
        .radius = theme::insetRadius,
        .border = 4,
        .borderColor = theme::volt.base,
        .shadow = true};
    // The cords stand 66 high above the board and the column starts right below the top bar, so
    // the sign seems to hang from it.
    return Column({.align = Align::Centre}, Row({.gap = 220}, Panel(cord).Size(5, 66), Panel(cord).Size(5, 66)),
        Panel(board,
            Row({.gap = theme::smallGap, .padding = {theme::gap, 6}}, Picture("icons/bolt").Size(48),
                Text({}, text::valueOnDark.In(theme::volt.light)).Named("company").Carry(Make<CompanyName1>())))
            .Height(68))
        .Width(720)
        .Anchor(anchor::top, {0, -theme::topBarHeight})
        .Into(office.companyName);
}

View HomeButton(UIManager& office, Dialogues& dialogues) {
    // Comes before the face among the children, so it shines from behind. Floating keeps its
    // larger size, 1.7 times the button, out of the layout.
    View glow = kit::Glow(theme::volt.light.WithAlpha(0.8f), homeButtonSize * 1.7f)
                    .Floating()
                    .Animated(kit::Pulse{0.08f, 1.8f})
                    .Into(office.pointLightHomeBtn, dialogues.pointLightHomeBtn);
    View face = kit::ButtonFace(theme::volt,
        Row({.gap = 18, .justify = Align::Centre}, Picture("hub/bike-mark").Size(126, 84),
            kit::ButtonText(Phrase("Office_Home"), theme::volt, 48)),
        42);
    return Tappable(
        "home", [&] { office.HomeButtonsOn(); }, std::move(glow), face.Fill(),
        kit::PointingArrow().Hidden().Into(office.homeButtonArrow, dialogues.homeButtonArrow))
        .Size(homeButtonSize)
        .Anchor(anchor::bottomRight, {-theme::gap, theme::gap})
        .Into(office.home_Btn, dialogues.homeButton);
}

View PromoteButton(UIManager& office) {
    View glow =
        kit::Glow(theme::coral.light, {330, 330}).Floating().Animated(kit::Pulse{}).Into(office.pointLightMarketing);
    auto button = kit::HubButton(
        "promote", "icons/horn", theme::coral, Phrase("Office_Promote"), [&] { office.MouseClick("MarketingOn"); });
    // Put in at index 0 so that it is drawn behind everything the finished button already holds.
    // Release hands its ownership to the button.
    button->Insert(glow.Release(), 0);
    // The beacon and the arrow are added last and so lie on top. The offset is the width of the
    // home button and two gaps, which places this button just to the left of it. It stays hidden
    // until promotion is offered.
    return button
        .With(Stack(kit::Beacon()).Size(126).Anchor(anchor::top).Floating().Hidden().Into(office.circleEffectMarketing),
            kit::PointingArrow().Hidden().Into(office.pointArrowMarketing))
        .Anchor(anchor::bottomRight, {-homeButtonSize.x - 2 * theme::gap, theme::smallGap})
        .Hidden()
        .Into(office.marketing_Btn);
}

Views SideButtons(UIManager& office, Dialogues& dialogues) {
    // Makes a tap handler for a named click. The name is copied as a pointer, because the handler
    // outlives this call; the literals passed below last for the whole run.
    const auto key = [&](const char* name) { return [&office, name] { office.MouseClick(name); }; };
    auto& balance = The<InfoBalanceButton>();
    const auto openStocks = [&dialogues] {
        StockPanelManager& stocks = *StockPanelManager::Instance;
        stocks.StockSharesPanelOn();
        // Tested after the call above, so the message about going public follows only if the stock
        // panel counts as open by then.
        if (stocks.isStockOpen) dialogues.IPOMarketMessageOn();
    };

    Views buttons;
    // Whether the alert dot starts hidden is decided once, when the screen is built, from the
    // saved bank tutorial. Later changes go through infoBadge.
    buttons.push_back(InOfficeSlot(OfficeSlot::Finance,
        kit::HubButton("finance", "icons/bank", theme::blue, Phrase("Office_Finance"), key("InfoOn"))
            .With(kit::AlertDot().Hidden(Record().isBankTut).Into(office.infoBadge))
            .Into(office.info_Btn)));
    buttons.push_back(InOfficeSlot(OfficeSlot::Balance,
        kit::HubButton("balance", "icons/chart", theme::teal, Phrase("Office_Balance"),
            [&balance, &office] {
                // The arrow has done its work once the button is tapped, so it goes before the
                // panel opens.
                office.checkBalancePointArrow->Hide();
                balance.InfoBalancePanelOn();
            })
            .With(kit::PointingArrow(kit::Side::Right)
                      .Hidden()
                      .Into(office.checkBalancePointArrow, dialogues.checkBalancePointArrow))
            .Into(office.balance_Btn)));
    buttons.push_back(InOfficeSlot(OfficeSlot::Spin,
        kit::HubButton("spin", "icons/spin", theme::violet, Phrase("Office_Spin"), key("Spinner"))
            .Into(office.spinner_Btn)));
    buttons.push_back(InOfficeSlot(OfficeSlot::Stocks,
        kit::HubButton("stocks", "icons/stocks", theme::teal, Phrase("Office_Stocks"), openStocks)
            .Into(office.stockMarket_Btn)));
    buttons.push_back(
        InOfficeSlot(OfficeSlot::World, kit::HubButton("world", "icons/globe", theme::blue, Phrase("Office_World"), [] {
            MapPanelOnOff::Instance->MapPanelOn();
        }).Into(office.map_Btn)));
    buttons.push_back(InOfficeSlot(OfficeSlot::Rockets,
        kit::HubButton("rockets", "icons/rocket", theme::coral, Phrase("Office_Rockets"), key("RocketOn"))
            .Into(office.rocket_Btn)));
    return buttons;
}

}  // namespace

View OfficeScreen(UIManager& office) {
    auto& dialogues = The<Dialogues>();
    // The shades come first so that they darken the background but not the buttons. The two
    // canvases are separate because they are shown at different times: on leaving the workshop
    // mainMenuCanvas returns at once and staticUiCanvas 0.3 seconds later.
    return Screen("office",
        Stack(EdgeShade(anchor::left), EdgeShade(anchor::right), CompanySign(office), SideButtons(office, dialogues),
            PromoteButton(office), HomeButton(office, dialogues))
            .Fill()
            .Into(office.staticUiCanvas),
        Stack().Fill().Into(office.mainMenuCanvas));
}

}  // namespace wm
