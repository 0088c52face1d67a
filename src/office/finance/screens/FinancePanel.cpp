/*
 * Builds the finance window, with the accounts beside a tabbed counter of services, exchange and
 * offers, and the balance drawer. `Costs` and `Totals` are built for both, so each of their
 * figures in `InfoPanel` is handed two labels. The labels start empty and are filled from outside;
 * taps go to `InfoPanel`, `InfoButtonsManager` or `UIManager`. `BankService` must add its button
 * to `infoButtons` before the others, as `BankPanelDeactive` looks for it at index 0.
 */
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/ButtonClick.h"
#include "kit/Kit.h"
#include "office/finance/FinanceRules.h"
#include "office/finance/InfoBalanceButton.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/InfoPanel.h"
#include "office/finance/screens/FinanceParts.h"
#include "office/finance/screens/FinanceScreens.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "rewards/screens/RewardsScreens.h"

namespace wm {
namespace {

/// An icon beside a figure under its caption: narrower than a row, so that billions fit.
View Entry(const char* name, const char* icon, const Ramp& ramp, const char* key, InfoPanel::Figure& figure, Color ink,
    Color captionInk = theme::slate) {
    // The name goes to the figure, not the row, so a lookup by name finds the text that changes.
    return Row({.gap = 18}, kit::IconTile(icon, ramp, 66),
        Column({}, Text(Phrase(key), text::caption.Sized(30).In(captionInk).Left().Lines(1)),
            Text({}, text::value.Sized(34).In(ink).Left()).Named(name).Into(figure))
            .Grow());
}

// Makes new views at each call, which lets the window and the drawer each hold a set of their own.
Views Costs(InfoPanel& info) {
    Views entries;
    entries.push_back(Entry("rent", "icons/factory", theme::blue, "Finance_Rent", info.rentText, theme::loss));
    entries.push_back(
        Entry("salaries", "icons/staff", theme::violet, "Finance_Salaries", info.salaryText, theme::loss));
    entries.push_back(
        Entry("instalment", "icons/bank", theme::teal, "Finance_Loan", info.monthlyPaymentLoanInfoText, theme::loss));
    entries.push_back(
        Entry("premium", "icons/shield", theme::coral, "Finance_Premium", info.insuranceText, theme::loss));
    return entries;
}

/// The sums, on a dark ground.
View Totals(InfoPanel& info) {
    return kit::Well(Column({.gap = 4, .justify = Align::Stretch},
                         Entry("costs", "icons/calendar", theme::coral, "Finance_Costs", info.totalExpenceText,
                             theme::coral.light, theme::mist),
                         Entry("passive", "icons/globe", theme::blue, "Finance_PassiveIncome", info.passiveIncomeText,
                             theme::gain, theme::mist),
                         Entry("earned", "icons/stocks", theme::teal, "Finance_TotalEarning", info.totalIncomeText,
                             color::white, theme::mist)),
        theme::ink, {theme::gap, 18});
}

View Accounts(InfoPanel& info) {
    return Column({.gap = 18},
        kit::Card(Column({.justify = Align::Stretch}, Text(Phrase("Finance_EachMonth"), text::heading.Left().Lines(1)),
                      Costs(info)),
            {theme::gap, 16})
            .Grow(),
        Totals(info).Height(270))
        .Named("accounts");
}

// Returns the card as a button, so callers can still chain `With` and `Into` on it.
ViewOf<Button> Service(const char* name, const char* key, View exhibit, Action onTap) {
    return kit::ChoiceCard(name, std::move(onTap),
        Column({.gap = 6}, exhibit.Grow(), Text(Phrase(key), text::value.Sized(34)).Height(52)));
}

View Tag(kit::Currency currency, const Words& amount) {
    return kit::PriceTag(currency, amount, true).Anchor(anchor::bottomLeft).Floating();
}

View BankService(InfoPanel& info) {
    // The ground takes its colour from the state of the loan.
    constexpr Ramp white{color::white, Rgb(0xD8D8E8), Rgb(0xA0A0B8)};
    // `isLoan` turns into an opacity of 1 or 0, so the tag shows just while a loan runs, with no
    // show or hide call when it starts or ends.
    View debt = Tag(kit::Currency::Coins, Into(info.loanText)).Animated([](Node& tag, float) {
        tag.SetOpacity(Record().isLoan);
    });
    // The arrow is handed to two owners, `InfoPanel` and `UIManager`, so both reach the same node.
    // The beacon is the one `BankPanelOff` hides.
    return Service("bank", "Finance_Bank", Exhibit("office/bank", white).Into(info.bankButtonGround).With(debt),
        [&] { info.BankPanelOn(); })
        .With(kit::AlertDot().Into(info.bankBadge), kit::Beacon(theme::volt.base).Into(info.shadowPointLifght_img),
            kit::PointingArrow(kit::Side::Left).Into(info.bankButtonArrow, The<UIManager>().bankButtonArrow))
        .Into(info.infoButtons);
}

View Services(InfoPanel& info) {
    auto& panels = The<InfoButtonsManager>();
    // Built apart, since it must be the first of `infoButtons` whichever way the arguments are evaluated.
    View bank = BankService(info);
    // C++ leaves open the order in which these arguments are evaluated, so the places of the other
    // cards in `infoButtons` can't be relied on. The free coins card is not added to the list.
    return Grid({.columns = 3, .gap = theme::gap}, bank,
        Service("buildings", "Finance_Buildings", Exhibit("office/building-mini", theme::teal),
            [&] { panels.FactoriesOn(); })
            .Into(info.infoButtons),
        Service("stores", "Finance_Stores", Exhibit("office/store", theme::coral), [&] { panels.StoresOn(); })
            .Into(info.infoButtons),
        Service(
            "insurance", "Finance_Insurance", Exhibit("office/umbrella", theme::blue), [&] { panels.InsuranceOn(); })
            .Into(info.infoButtons),
        Service("companies", "Finance_Companies", Exhibit("office/companies", theme::steel),
            [&] { panels.MyCompaniesOn(); })
            .Into(info.infoButtons),
        Service("free-coins", "Finance_FreeCoins",
            Exhibit("office/free-coins", theme::volt)
                .With(Tag(kit::Currency::Coins, "+" + Compact(finance::freeCoins))),
            [&] { info.Free1M_Ads(); })
            .With(CoinFountain(900).Into(info.vfx_Coins[InfoPanel::freeCoinsEffect])));
}

// One index picks the colour, the pack, the picture, the fountain and the trade, so these must
// stay in the same order. There are four ramps, so at most four packs fit. The fountains share
// `vfx_Coins` with `freeCoinsEffect` and `loanEffect`, whose indices must stay clear of the
// packs'.
View HeartPack(InfoPanel& info, int index) {
    constexpr std::array ramps{theme::teal, theme::blue, theme::violet, theme::coral};
    const finance::HeartPack& pack = finance::heartPacks[index];
    // The tap captures `index` by value, since the parameter is gone by the time anyone taps.
    return kit::Card(
        Column({.gap = theme::smallGap}, Exhibit("office/coins-" + std::to_string(index), ramps[index]).Grow(),
            Text(Grouped(pack.coins), text::value.Sized(33)).Named("coins"),
            kit::TextButton(
                "trade", Grouped(pack.hearts), [&info, index] { info.Exchange(index); }, {.icon = "icons/heart"})),
        theme::smallGap)
        .With(CoinFountain(1000).Into(info.vfx_Coins[index]))
        .Named("pack-" + std::to_string(index));
}

View Exchange(InfoPanel& info) {
    return Column({.gap = 18},
        kit::Well(Row({.gap = theme::gap}, Picture("icons/heart").Size(72).Animated(kit::Pulse{}),
                      Text(Phrase("Finance_ExchangeHint"), text::body.Left().Lines(2)).Grow(),
                      Picture("icons/coin").Size(72)))
            .Height(110),
        Grid({.columns = 4, .gap = 18}, Each(finance::heartPacks.size(), [&](int i) {
            return HeartPack(info, i);
        })).Grow());
}

/// The three pages under their tabs.
View Counter(InfoPanel& info) {
    // The order of the pages gives their numbers: `show(0)` is services, `show(1)` exchange and
    // `show(2)` offers. Services is the one not hidden at first.
    View pages = Stack(Services(info).Named("services").Fill(), Exchange(info).Named("exchange").Fill().Hidden(),
        Screen("offers", OffersPage()).Hidden());
    // Makes the handler for one tab. It keeps the node from `Get`, since the `pages` handle is
    // local to this function.
    auto show = [pages = pages.Get()](int page) {
        return [pages, page] {
            // Clicks only on a real change while the pages are on show, so choosing the current
            // tab, or a switch made out of sight, is silent.
            if (pages->IsShown() && !pages->Child(page).IsVisible()) ButtonClick::Click();
            for (int index = 0; index < pages->ChildCount(); ++index) pages->Child(index).SetVisible(index == page);
        };
    };
    // Filled while the tabs are built, so they must come before `OnShown` copies it; a copy taken
    // earlier would be empty.
    Ref<Toggle> first;
    View tabs = kit::Tabs("tabs",
        {{"tab-services", Phrase("Finance_Services"), show(0), "icons/bank", Into(first)},
            {"tab-exchange", Phrase("Finance_Exchange"), show(1), "icons/heart"},
            {"tab-offers", Phrase("Finance_Offers"), show(2), "icons/gift"}});
    // Whoever is sent here to borrow must find the bank at once.
    return Column({.gap = theme::gap}, tabs, pages.Grow()).OnShown([first] {
        // Until `isBankTut` is set, or when bankrupt, each showing returns to services; otherwise
        // the tab last chosen stays.
        if (!Record().isBankTut || Game::Instance->isBankrupt) first->SetOn(true);
    });
}

}  // namespace

// Rate, speed and gravity all grow with `force`, so a stronger fountain throws coins higher with
// much the same timing. A force of 1000 gives a rate of 20, speeds from 550 to 1000 and a downward
// pull of 1900.
View CoinFountain(float force) {
    return New<Emitter>(ParticleStyle{.pictures = {"icons/coin"},
                            .burst = 8,
                            .rate = force / 50,
                            .duration = 1.5f,
                            .life = {0.9f, 1.2f},
                            .speed = {force * 0.55f, force},
                            .angle = {65, 115},
                            .size = {48, 80},
                            .spin = {-240, 240},
                            .gravity = {0, -force * 1.9f}})
        .Floating()
        .Hidden();
}

View FinancePanel() {
    auto& info = The<InfoPanel>();
    auto& office = The<UIManager>();
    // Closing goes through `MouseClick`, with the same word the bank code sends.
    return kit::Modal("finance", Phrase("Finance_Title"),
        {.icon = "icons/bank", .onClose = [&] { office.MouseClick("InfoOff"); }},
        Row({.gap = theme::gap, .align = Align::Stretch}, Accounts(info).Width(454), Counter(info).Grow()))
        .Hidden()
        .Into(office.info_Panel);
}

View BalanceDrawer() {
    auto& info = The<InfoPanel>();
    auto& drawer = The<InfoBalanceButton>();
    View holdings = Column({.justify = Align::Stretch},
        Entry("coins", "icons/coin", theme::steel, "Finance_Coins", info.totalBudgetText, theme::ink),
        Entry("hearts", "icons/heart", theme::steel, "Finance_Hearts", info.eHeartsText, theme::ink),
        Entry("fans", "icons/fan", theme::steel, "Finance_Fans", info.fansText, theme::ink));
    auto close = [&] { drawer.InfoBalancePanelOff(); };
    // Holdings, costs and totals each grow by the same default share. The drawer starts hidden at
    // `closedY`, from where it has to be brought in.
    return kit::Sheet(
        Row({.gap = 18, .align = Align::Stretch},
            Column({.gap = theme::smallGap}, Text(Phrase("Finance_Balance"), text::heading.Sized(50).Left().Lines(1)),
                kit::Card(std::move(holdings), {theme::gap, 16}).Grow())
                .Grow(),
            kit::Card(Column({.justify = Align::Stretch}, Costs(info)), {theme::gap, 16}).Grow(),
            Totals(info).Padding({theme::gap, 54}).Grow()),
        theme::gap)
        .With(kit::CloseButton(close).Pin(anchor::topRight, anchor::centre, {-24, -12}).Floating())
        .Named("balance-drawer")
        .Size(1380, 440)
        .Margin({0, 30, 0, 0})
        .Anchor(anchor::top, {0, InfoBalanceButton::closedY})
        .Hidden()
        .Into(drawer.dreamPanel);
}

}  // namespace wm
