/*
 * Builds the insurance, companies and contract windows, which share `InfoButtonsManager` as their
 * owner. The first two are paged and the third offers two cards side by side. The manager's fields
 * receive the windows, pagers and changing buttons, and taps and closing go back to its methods.
 * The windows start hidden at scale 0, so they have to be both shown and grown to be seen.
 */
#include "core/sound/ButtonClick.h"
#include "expansion/companies/CompanyManager.h"
#include "expansion/screens/ExpansionScreens.h"
#include "kit/Kit.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/screens/FinanceParts.h"
#include "office/finance/screens/FinanceScreens.h"

namespace wm {
namespace {

View MonthlyCover(InfoButtonsManager& panels) {
    auto cancel = [&] {
        ButtonClick::Click();
        panels.InsuranceBadNewsMonthlyCancel();
    };
    // Buy and cancel sit in the same column with cancel hidden at first, so whatever changes the
    // cover must swap both.
    return ProductPage("monthly", Exhibit("office/umbrella", theme::blue), Phrase("Insurance_Monthly"),
        Phrase("Insurance_MonthlyAbout"),
        Column({.gap = theme::smallGap},
            kit::TotalRow("premium", Phrase("Insurance_Premium"), Into(panels.premiumText)),
            kit::PrimaryButton("buy", Phrase("Insurance_Buy"), [&] { panels.InsuranceBadNewsMonthlyBuy(); })
                .Into(panels.badNewsBuy_btn1),
            kit::DangerButton("cancel", Phrase("Insurance_Cancel"), cancel).Hidden().Into(panels.badNewsCancel_btn)));
}

View LifetimeCover(InfoButtonsManager& panels) {
    View source = kit::Well(Row({.gap = theme::gap}, kit::IconTile("icons/gift", theme::violet, 80),
        Text(Phrase("Insurance_LifetimeSource"), text::body.Left().Lines(2)).Grow()));
    // There is no buy button here: the premium is a fixed phrase, and the owned mark waits hidden
    // until it is shown through `badNewsBought_img`.
    return ProductPage("lifetime", Exhibit("office/golden-shield", theme::violet), Phrase("Insurance_Lifetime"),
        Phrase("Insurance_LifetimeAbout"),
        Column({.gap = theme::smallGap}, kit::TotalRow("premium", Phrase("Insurance_Premium"), Phrase("Common_Free")),
            source, OwnedMark().Hidden().Into(panels.badNewsBought_img)));
}

View ContractKind(const char* name, const Ramp& ramp, const char* titleKey, const char* aboutKey, Action onTap) {
    // `name` also completes the picture's path: "supply" gives "office/contract-supply". The first
    // part must be a `std::string`, since two C strings can't be added.
    return kit::ChoiceCard(name, std::move(onTap),
        Column({.gap = theme::smallGap}, Exhibit(std::string("office/contract-") + name, ramp).Grow(),
            Text(Phrase(titleKey), text::heading.Sized(44).Lines(1)),
            Text(Phrase(aboutKey), text::caption.Sized(30).Lines(2)).Height(76)));
}

}  // namespace

View InsurancePanel() {
    auto& panels = The<InfoButtonsManager>();
    // Monthly becomes page 0 and lifetime page 1; code that picks a page by number depends on this
    // order.
    Views pages;
    pages.push_back(MonthlyCover(panels));
    pages.push_back(LifetimeCover(panels));
    return PagedPanel("insurance-panel", Phrase("Finance_Insurance"),
        {"icons/shield", theme::blue, [&] { panels.InsuranceOff(); }}, std::move(pages), panels.insuranceScrollSnap)
        .Into(panels.insurancePanel);
}

View CompaniesPanel() {
    auto& panels = The<InfoButtonsManager>();
    // `Do` looks up the child named "close" and gives it to `CompanyTill`, so that name has to
    // match the one the modal uses for its close button.
    return PagedPanel("companies-panel", Phrase("Finance_Companies"),
        {"icons/globe", theme::violet, [&] { panels.MyCompaniesOff(); }}, CompanyPages(), panels.myCompanyScrollSnap)
        .Do([](Node& panel) { The<CompanyTill>().exit_Btn = panel.Find("close"); })
        .Into(panels.myCompaniesPanel);
}

View ContractHome() {
    auto& panels = The<InfoButtonsManager>();
    // Not paged, so it repeats the hidden start at scale 0 that `PagedPanel` gives the others.
    return kit::Modal("contract-home", Phrase("ContractHome_Title"),
        {.icon = "icons/contract",
            .ramp = theme::teal,
            .size = {1400, 820},
            .onClose = [&] { panels.ContractHomeOff(); }},
        Grid({.columns = 2, .gap = theme::largeGap},
            ContractKind("supply", theme::teal, "ContractHome_Supply", "ContractHome_SupplyAbout",
                [&] { panels.ContracWithSharingtOn(); }),
            ContractKind("launch", theme::steel, "ContractHome_Launch", "ContractHome_LaunchAbout",
                [&] { panels.ContracRocketOn(); })))
        .Scaled(0)
        .Hidden()
        .Into(panels.contractHomePanel);
}

}  // namespace wm
