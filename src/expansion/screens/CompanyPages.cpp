/*
 * Builds the four company pages from one common layout. Each page function picks its manager,
 * describes the trade in a Trade and passes its own figures to Page, which puts them beside the
 * poster together with the form for founding the company. Into hands the finished labels, buttons
 * and panels to the manager, which can then fill and show them. Button presses go to the manager
 * directly or, for founding and selling, to a question in Dialogues.
 */
#include "core/record/SaveDataLimits.h"
#include "expansion/companies/CompanyRules.h"
#include "expansion/companies/RocketCompanyManager.h"
#include "expansion/companies/SharingCompanyManager.h"
#include "expansion/companies/SkyNetCompanyManager.h"
#include "expansion/companies/SuperChargerManager.h"
#include "expansion/map/MapUpdater.h"
#include "expansion/screens/ExpansionScreens.h"
#include "kit/Kit.h"
#include "management/screens/ManagementScreens.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

constexpr float posterWidth = 520;

// What sets one company's page apart. `name` also picks the poster: "sharing" gives
// expansion/company-sharing. Leaving askToSell null means that the page has no sell button.
struct Trade {
    const char* name;
    const char* aboutKey;
    void (Dialogues::*askToFound)();
    void (Dialogues::*askToSell)() = nullptr;
};

Action Asking(void (Dialogues::*ask)()) {
    // The member pointer is copied into the action, so the Trade may be a local that is gone once
    // the page is built. Dialogues::Instance is looked up at the press, not now.
    return [ask] { (*Dialogues::Instance.*ask)(); };
}

View About(const char* key) {
    return Text(Phrase(key), text::body.Sized(38).In(theme::slate).Aligned(anchor::topLeft)).Grow();
}

// A captioned row whose value label is stored in `value`, so that the manager can write the figure
// later.
View Figure(std::string name, const Words& caption, const char* icon, const Ramp& ramp, Ref<Label>& value) {
    return kit::Well(kit::StatRow(std::move(name), caption, Into(value), {.icon = icon, .ramp = ramp}), theme::cream);
}

// The form for founding the company. The button starts hidden and is shown by the callback of the
// name input, which ignores the text itself. The fixed height of the surrounding stack keeps the
// button's room in the column meanwhile. The manager is captured by reference, so it has to
// outlive the view.
View Offer(CompanyManager& company, const Trade& trade) {
    return Column({.gap = 18}, About(trade.aboutKey),
        kit::Well(Row({.gap = theme::gap}, Text(Phrase("Company_FoundingCost"), text::bodyOnDark.Left()).Grow(),
                      kit::Amount(kit::Currency::Coins, Compact(company::foundingCoins), text::valueOnDark),
                      kit::Amount(kit::Currency::Hearts, Grouped(company::foundingHearts), text::valueOnDark)),
            theme::ink, {theme::gap, 18}),
        kit::TextInput("name", Phrase("Company_NameIt"), longestExpansionName,
            [&](const std::string&) { company.inputBtn->Show(); })
            .Into(company.companyName),
        Stack(kit::PrimaryButton("found", Phrase("Company_Found"), Asking(trade.askToFound))
                  .FillWidth()
                  .Hidden()
                  .Into(company.inputBtn))
            .Height(theme::buttonHeight));
}

View Page(CompanyManager& company, const Trade& trade, View figures, View overPoster = {}) {
    // Stays an empty view when there is nothing to ask about selling.
    View sell;
    if (trade.askToSell != nullptr) {
        sell = Stack(kit::TextButton("sell", Phrase("Common_Sell"), Asking(trade.askToSell),
                         {.ramp = theme::coral, .textSize = 30, .height = 84}))
                   .Anchor(anchor::topLeft, {15, -15})
                   .Animated([&company](Node& corner, float) { corner.Child(0).SetVisible(company.Exists()); });
    }
    // Later entries lie on top: the picture, then the sell button, then whatever the page puts
    // over its poster.
    View poster = Stack(Picture(std::string("expansion/company-") + trade.name, {.fit = Fit::Stretch}).Fill(),
        std::move(sell), std::move(overPoster));
    return kit::Card(
        Row({.gap = theme::largeGap, .align = Align::Stretch}, poster.Width(posterWidth).Clipped(),
            Column({.gap = theme::smallGap},
                Text(Into(company.savedCompanyNameText), text::heading.Sized(50).Left().Lines(1)).Named("title"),
                Offer(company, trade).Grow().Into(company.offer), figures.Grow().Into(company.companyInfo))
                .Grow()))
        .Named(trade.name)
        .Carry(company);
}

// The drawer over the sharing poster, from which unsold bikes are added to the fleet. It is built
// in its lowered position and handed to the manager, whose UnsoldPanelOnOff is called by the
// button on the page.
View UnsoldDrawer(SharingCompanyManager& sharing) {
    const kit::StatStyle dark{.onDark = true};
    return kit::Glass(
        Column({.justify = Align::Stretch},
            kit::StatRow("unsold", Phrase("Company_Unsold"), Into(sharing.unsoldBikesText), dark),
            kit::StatRow("movable", Phrase("Company_Affordable"), Into(sharing.integrateBtnAmountText), dark),
            kit::StatRow("price", Phrase("Company_PerBike"), Dollars(company::coinsPerFleetBike), dark),
            kit::PrimaryButton("add", Phrase("Company_AddToFleet"), [&] { sharing.IntegrateBikes(); })))
        .Named("drawer")
        .Size(posterWidth - 30, 370)
        .Pin(anchor::bottom, anchor::centre, {0, SharingCompanyManager::drawerDownY})
        .Into(sharing.unsoldPanel);
}

View SharingPage() {
    auto& sharing = The<SharingCompanyManager>();
    // The description appears twice on a page: Offer shows it before the founding, and the figures
    // show it again.
    const Trade trade{
        "sharing", "Company_SharingAbout", &Dialogues::AreYouSureToBuySharingOn, &Dialogues::AreYouSureToSellSharingOn};
    return Page(sharing, trade,
        Column({.gap = theme::smallGap}, About(trade.aboutKey),
            Figure("fleet", Into(sharing.companyNameToken), "icons/bike", theme::blue, sharing.myFleetText),
            Figure("branches", Phrase("Company_Branches"), "icons/store", theme::teal, sharing.myBranchesText),
            SharingPayoutCountdown(),
            kit::TextButton("unsold-bikes", Phrase("Company_UnsoldBikes"), [&] { sharing.UnsoldPanelOnOff(); },
                {.ramp = theme::blue, .icon = "icons/bike"})),
        UnsoldDrawer(sharing));
}

// The minus and plus buttons only change the chosen number; the purchase itself is left to
// BuyStation. The chosen number and both prices are labels that the manager fills.
View ChargingPage() {
    auto& charger = The<SuperChargerManager>();
    const Trade trade{"charging", "Company_ChargerAbout", &Dialogues::AreYouSureToBuyChargerOn,
        &Dialogues::AreYouSureToSellSuperchargerOn};
    return Page(charger, trade,
        Column({.gap = theme::smallGap}, About(trade.aboutKey),
            Figure("stations", Phrase("Company_Stations"), "icons/charger", theme::teal, charger.AllStationsAmountText),
            ChargerPayoutCountdown(),
            Row({.gap = theme::smallGap},
                kit::IconButton(
                    "fewer", "icons/minus", theme::blue, [&] { charger.MinusStations(); }, theme::smallControl),
                Text(Into(charger.chooseAmountText), text::value.Sized(50)).Named("chosen").Width(96),
                kit::IconButton(
                    "more", "icons/plus", theme::blue, [&] { charger.PlusStations(); }, theme::smallControl),
                Spacer(), kit::PriceTag(kit::Currency::Coins, Into(charger.btnAmountText)).Named("coins"),
                kit::PriceTag(kit::Currency::Hearts, Into(charger.btnHeartAmountText)).Named("hearts")),
            kit::PrimaryButton("buy", Phrase("Company_BuyStations"), [&] {
                charger.BuyStation();
            }).Into(charger.buy_Btn)));
}

View RocketPage() {
    // No question for selling is given, so this page has no sell button.
    const Trade trade{"rockets", "Company_RocketAbout", &Dialogues::AreYouSureToBuyRocketOn};
    // All four pages count as shown, so the map is told by a marker when this is the one in view.
    auto markWhileInView = [](Node& page, float) {
        // Child(0) is the hidden, empty stack that MapUpdater holds as RocketCompanyPanel. It has
        // no looks of its own; only its visibility carries the message.
        page.Child(0).SetVisible(
            InfoButtonsManager::Instance->myCompanyScrollSnap->Page() == InfoButtonsManager::spaceCompanyPage);
    };
    return Page(The<RocketCompanyManager>(), trade,
        Column({.gap = theme::gap}, About(trade.aboutKey),
            // The next step has the room that figures take on the other pages.
            kit::Well(Column({.gap = theme::gap, .align = Align::Centre, .justify = Align::Centre},
                          kit::IconTile("icons/rocket", theme::violet, 168).Animated(kit::Bob{6, 3}),
                          Text(Phrase("Company_RocketNext"), text::headingOnDark.Lines(2))),
                theme::ink, theme::largeGap)
                .Grow(3)),
        Stack(Stack().Hidden().Into(The<MapUpdater>().RocketCompanyPanel)).Animated(markWhileInView));
}

View SatellitePage() {
    auto& network = The<SkyNetCompanyManager>();
    const Trade trade{"satellites", "Company_SatelliteAbout", &Dialogues::AreYouSureToBuySkyNetOn,
        &Dialogues::AreYouSureToSellSkyNetOn};
    return Page(network, trade,
        Column({.gap = theme::gap}, About(trade.aboutKey),
            Figure("count", Phrase("Company_Satellites"), "icons/satellite", theme::blue, network.satellitesAmount_txt),
            kit::TotalRow("income", Phrase("Company_MonthlyIncome"), Into(network.incomePerMonth_txt))));
}

}  // namespace

// Returns the pages in the order of the array. The rocket page's marker compares the page in view
// with InfoButtonsManager::spaceCompanyPage, so moving RocketPage within the array means changing
// that constant too.
Views CompanyPages() {
    constexpr View (*pages[])() = {SharingPage, ChargingPage, RocketPage, SatellitePage};
    return Each(std::size(pages), [&](int index) { return pages[index](); });
}

}  // namespace wm
