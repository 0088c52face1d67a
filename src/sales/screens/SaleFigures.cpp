/*
 * Lays the live figures of a running sale over the office and builds the notice for a closed
 * contract. MarketingManager receives the panels, labels and effects as they are built, so both
 * builders must have run before a sale uses them. It moves the panels between the two ends of
 * their slides, while small handlers here derive opacity, date and the button's state from it on
 * each update.
 */
#include "core/timers/CountDownTimer2.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/OfficeSlots.h"
#include "platform/scene/Animator.h"
#include "sales/contracts/Partners.h"
#include "sales/history/CalendarDateText.h"
#include "sales/run/MarketingManager.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

constexpr float panelWidth = 540;
/// Beside the top panel.
constexpr float buttonRoom = theme::smallControl + theme::smallGap;

/// A panel that the run slides: in, it sits where the layout puts the result, and it fades away as it slides out.
View Drawer(
    std::string name, MarketingManager::Slide slide, Field<Node>& field, View content, float width = panelWidth) {
    // Runs from -1 at slide.out through 0 halfway to 1 at slide.in, so a panel shows only on the
    // inner half of its way. With in = 0 and out = 400, x = 100 gives 2 * 300 / 400 - 1 = 0.5. The
    // two ends must differ, or this divides by zero.
    const auto fade = [slide](Node& panel, float) {
        panel.SetOpacity(2 * (slide.out - panel.Position().x) / (slide.out - slide.in) - 1);
    };
    // The field gets the inner, moving panel. The wrapper is shifted by -slide.in, so at x =
    // slide.in the two offsets cancel and the panel lies where the column puts it.
    return Stack(kit::Glass(std::move(content), {21, 15})
                     .Named(std::move(name))
                     .Width(width)
                     .At(slide.out, 0)
                     .Faded(0)
                     .Animated(fade)
                     .Into(field))
        .At(-slide.in, 0);
}

View Line(std::string name, std::string_view icon, const Ramp& ramp, const Words& caption, Field<Label>& value) {
    return Row({.gap = theme::smallGap}, kit::IconTile(icon, ramp, 54),
        Text(caption, text::captionOnDark.Left().Lines(1)).Grow(),
        Text("0", text::valueOnDark.Sized(32).Right()).Named(std::move(name)).Into(value));
}

View DatePanel(MarketingManager& sale) {
    auto date = Text("", text::captionOnDark.Sized(30).Right().Lines(1)).Named("date");
    // Writes only while selling, so the last date of the sale stays readable as the panel slides
    // out.
    const auto followSale = [&sale](Label& label, float) {
        if (sale.isSelling) label.SetText(CalendarDateText());
    };
    // Narrower by buttonRoom and with a right margin of the same size: together they still take
    // panelWidth, and the figures button fits into the free corner.
    return Drawer("run", MarketingManager::dateSlide, sale.date_Panel,
        Column({.gap = 9},
            Row({.gap = theme::smallGap}, Text(Phrase("Sales_OnSale"), text::valueOnDark.Sized(32).Left()).Grow(),
                date.Animated(followSale)),
            kit::Bar(theme::teal).Into(sale.progressBar)),
        panelWidth - buttonRoom)
        .Margin({0, 0, buttonRoom, 0});
}

View Panels(MarketingManager& sale) {
    const LineStyle lines{.gap = 9};
    return Column({.gap = theme::smallGap}, DatePanel(sale),
        Drawer("expenses", MarketingManager::expensesSlide, sale.expenses_Panel,
            Column(lines, Line("made", "icons/factory", theme::steel, Phrase("Sales_Produced"), sale.madeBikesText),
                Line("spent", "icons/wrench", theme::coral, Phrase("Sales_Costs"), sale.spentMoneyText),
                Line("tax", "icons/bank", theme::coral, Phrase("Sales_Tax"), sale.taxesText))),
        Drawer("earnings", MarketingManager::earningsSlide, sale.earning_Panel,
            Column(lines, Line("sold", "icons/bike", theme::blue, Phrase("Sales_Sold"), sale.copiesSoldText),
                Line("turnover", "icons/cart", theme::teal, Phrase("Sales_Turnover"), sale.incomeTuroverText),
                kit::Well(
                    Row({.gap = theme::smallGap},
                        Text(sale.marketingIncome, text::valueOnDark.Sized(32).Left()).Grow().Into(sale.incomeText),
                        Text("$0", text::valueOnDark.Sized(42)).Named("profit").Into(sale.onBikeEarningsText)),
                    theme::night, {18, 9}))));
}

View PanelsButton(MarketingManager& sale) {
    // Two holders get the same button, and either can change it.
    auto button = kit::IconButton(
        "figures", "icons/chart", theme::steel, [&] { sale.DataOnOff(); }, theme::smallControl)
                      .Into(The<UIManager>().earningPanel_Btn, The<CountDownTimer2>().earningPanel_Btn);
    // Visibility follows the manager on each update. Usability is only ever switched on here, and
    // only during a sale; whoever disables the button then loses out at the next update, while
    // outside a sale their setting stands.
    const auto follow = [&sale, button = button.Get()](Node&, float) {
        button->SetVisible(sale.AreFiguresOffered());
        if (sale.isSelling) button->SetUsable(true);
    };
    return Stack(button.Hidden()).Animated(follow);
}

// Hearts and coins leave the duration at 0 and are shown and hidden through heartFx. The fans pass
// 3 seconds at a rate of 5, about 15 pictures in all.
ViewOf<Emitter> Rising(std::string picture, float rate, float seconds = 0) {
    return New<Emitter>(ParticleStyle{.pictures = {std::move(picture)},
        .rate = rate,
        .duration = seconds,
        .life = {1.8f, 2.6f},
        .speed = {120, 220},
        .angle = {75, 105},
        .size = {40, 72},
        .spin = {-25, 25},
        .area = {900, 120},
        .fadeIn = 0.15f});
}

/// Hearts and coins rise from the shop floor while it sells.
View Takings(MarketingManager& sale) {
    View takings =
        Stack(Rising("icons/heart", 1.4f), Rising("icons/coin", 2)).At(-200, -200).Hidden().Into(sale.heartFx);
    // Must stay a reference, since its address is stored below; a copy would leave heartAnim
    // pointing at a local. Both clips look up heartFx when they play, and it has been filled just
    // above.
    auto& fade = Make<Animator>()
                     .Define({"HeartOn", 1, [&sale](float time) { sale.heartFx->SetOpacity(time); }})
                     .Define({"HeartOff", 0.3f, [&sale](float time) { sale.heartFx->SetOpacity(1 - time); }});
    sale.heartAnim = &fade;
    return takings;
}

}  // namespace

View SaleFigures() {
    auto& sale = The<MarketingManager>();
    // Panels and button hang from the same corner at the same height, below the top bar and the
    // ticker, so the button lands in the room the date panel leaves.
    const float top = theme::topBarHeight + theme::tickerHeight + 16;
    return Screen("sale", Takings(sale), Rising("icons/fan", 5, 3).At(0, -120).Hidden().Into(sale.particle_1),
        Panels(sale).Anchor(anchor::topRight, {-officeSideWidth, -top}),
        PanelsButton(sale).Anchor(anchor::topRight, {-officeSideWidth, -top}));
}

View DeliveryNotice() {
    auto& sale = The<MarketingManager>();
    // Appends in partner order, so a logo's index equals its partner's number. That holds only if
    // the list starts out empty and this builder runs once.
    for (int partner = 0; partner < partnerCount; ++partner) sale.logoTextures.push_back(PartnerLogo(partner));
    // The logo picture starts without an image; logoSprite lets the manager set the partner's
    // before it shows the notice.
    return Stack(kit::Rays(theme::volt.light.WithAlpha(0.6f), 900).Floating(),
        kit::Sheet(Row({.gap = theme::largeGap}, Stack(Picture().Size(190).Into(sale.logoSprite), kit::TickMark()),
                       Column({.gap = 6},
                           Text(Phrase("Sales_ContractClosed"), text::heading.Sized(50).Left().In(theme::teal.lip)),
                           Text(Phrase("Sales_ContractThanks"), text::body.Left()))
                           .Grow()))
            .Width(880))
        .Named("delivery")
        .At(-270, -200)
        .Hidden()
        .Into(sale.contractMessagePanel);
}

}  // namespace wm
