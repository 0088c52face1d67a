/*
 * Builds the pages on which buildings and stores are sold, and the box in which a building is
 * offered. The views are bound to fields of `InfoButtonsManager` and `UIManager`, through which
 * they are filled and switched later. A building's buy button opens the offer through
 * `OfferBuilding`, while a store's goes straight to `BuyStore`. Each listing past the first of its
 * kind also gets a lock that names the one before it.
 */
#include <utility>

#include "core/sound/ButtonClick.h"
#include "kit/Kit.h"
#include "management/staff/StaffRules.h"
#include "office/buildings/Premises.h"
#include "office/buildings/screens/BuildingScreens.h"
#include "office/buildings/screens/Scenery.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/screens/FinanceParts.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "sales/run/SaleRules.h"

namespace wm {
namespace {

using Listing = InfoButtonsManager::Listing;

// The words may be fixed, as on a page, or `Into` a label that is filled later, as in the offer.
View Prices(const Words& coins, const Words& hearts) {
    return Row({.gap = theme::smallGap, .justify = Align::Centre}, kit::PriceTag(kit::Currency::Coins, coins),
        kit::PriceTag(kit::Currency::Hearts, hearts));
}

/// The living scene in a frame, dimmed for as long as its listing is locked.
View Preview(View scene, Listing& listing) {
    // The margin of 8 lets the scene and the dimmer run one unit under the border of 9, so that no
    // gap shows between them.
    constexpr float frame = 9;
    View dimmer = Panel({.color = theme::ink.WithAlpha(0.55f)}, kit::LockMark(150)).Fill();
    // The dimmer follows the lock button by itself: its opacity is 1 while that is visible and 0
    // otherwise, or where a listing has no lock. The closure keeps a reference, so `listing` must
    // outlive the view.
    return Stack(scene.Margin(frame - 1), dimmer.Margin(frame - 1).Animated([&listing](Node& node, float) {
        node.SetOpacity(listing.lock_btn && listing.lock_btn->IsVisible());
    }),
        Panel({.color = color::clear, .radius = theme::insetRadius, .border = frame, .borderColor = theme::navy})
            .Fill());
}

/// Lies over the buy button and names what must be bought first.
View Lock(const Premises& before) {
    return Tappable("lock", ButtonClick::LockClick,
        kit::ButtonFace(theme::steel,
            Row({.gap = theme::smallGap, .justify = Align::Centre}, Picture("icons/lock").Size(60),
                Text(Phrase(before.titleKey), text::bodyOnDark.Lines(2))))
            .Fill())
        .Fill();
}

View ListingPage(
    const Premises& premises, const Premises* before, View scene, View facts, Listing& listing, Action buy) {
    // The lock comes last in the stack, so while shown it covers the buy button and takes its
    // taps. The first listing has no `before`: it gets an empty view, and its `lock_btn` is left
    // unbound.
    return ProductPage(premises.name, Preview(std::move(scene), listing), Phrase(premises.titleKey),
        Phrase(premises.aboutKey),
        Column({.gap = theme::smallGap}, facts, Prices(Grouped(premises.coins), Grouped(premises.hearts)),
            Stack(kit::PrimaryButton("buy", Phrase("Common_Buy"), std::move(buy)).FillWidth().Into(listing.buy_btn),
                OwnedMark().FillWidth().Hidden().Into(listing.bought_img),
                before ? Lock(*before).Into(listing.lock_btn) : View())
                .Height(theme::buttonHeight)));
}

View BuildingPage(int index) {
    const Building& building = buildings[index];
    // The scene needs a crew to fill, but it is not passed on: no component runs the figures of a
    // preview.
    scenery::Workforce crew;
    // Plus one, as number 0 is the first office, which is not for sale.
    View facts = Column({.gap = theme::smallGap},
        kit::StatRow("seats", Phrase("Premises_Staff"), std::to_string(staff::WorkplaceAt(index + 1).seats),
            {.icon = "icons/staff", .ramp = theme::violet}),
        kit::StatRow("rent", Phrase("Finance_Rent"), Dollars(building.rent), {.icon = "icons/calendar"}));
    return ListingPage(building, index > 0 ? &buildings[index - 1] : nullptr, scenery::BuildingScene(index + 1, crew),
        std::move(facts), The<InfoButtonsManager>().buildingListings[index],
        [index] { UIManager::Instance->OfferBuilding(index); });
}

View StorePage(int index) {
    auto& panels = The<InfoButtonsManager>();
    // The boosts are factors: 1.5 would read "+50%".
    const float boost = index == 0 ? smallStoreBoost : bigStoreBoost;
    View facts = kit::StatRow("boost", Phrase("Premises_SalesBoost"), "+" + Grouped((boost - 1) * 100) + "%",
        {.icon = "icons/stocks", .ramp = theme::teal});
    // Scene 0 is the stall, which is not in `stores`.
    return ListingPage(stores[index], index > 0 ? &stores[index - 1] : nullptr, scenery::StoreScene(index + 1),
        std::move(facts), panels.storeListings[index], [&panels, index] { panels.BuyStore(index); });
}

}  // namespace

View BuildingsPanel() {
    auto& panels = The<InfoButtonsManager>();
    // The closing action outlives this call. Its `[&]` refers to the shared component behind
    // `panels`; a plain local captured this way would be gone.
    return PagedPanel("buildings-panel", Phrase("Finance_Buildings"),
        {"icons/factory", theme::teal, [&] { panels.FactoriesOff(); }}, Each(buildings.size(), BuildingPage),
        panels.factoryScrollSnap)
        .Into(panels.factoriesPanel);
}

View StoresPanel() {
    auto& panels = The<InfoButtonsManager>();
    return PagedPanel("stores-panel", Phrase("Finance_Stores"),
        {"icons/store", theme::coral, [&] { panels.StoresOff(); }}, Each(stores.size(), StorePage),
        panels.storeScrollSnap)
        .Into(panels.storesPanel);
}

View BuildingOffer() {
    auto& office = The<UIManager>();
    const TextStyle speech = text::body.Sized(36).Left();
    View picture = kit::Showcase(theme::blue,
        Stack(kit::Rays(color::white.WithAlpha(0.5f), 440).Floating(),
            Picture().Fill().Margin(theme::smallGap).Floating().Into(office.officeFactoryPicture)));
    // `ShowBuildingGreeting` shows either the speech or the greeting. The buy button gets no
    // action here, since `OfferBuilding` sets it anew for each offer.
    View offer =
        Column({.gap = theme::gap}, Text(Into(office.messageOfficeFactoryMainText), speech).Named("text").Grow(),
            Text(Phrase("Premises_Greeting"), speech.Sized(44).In(theme::teal.lip))
                .Named("greeting")
                .Grow()
                .Hidden()
                .Into(office.messageOfficeFactoryGreetingText),
            Prices(Into(office.officeFactoryCoinsText), Into(office.officeFactoryHeartsText)),
            Row({.gap = theme::gap},
                kit::SecondaryButton("exit", Phrase("Bank_NotNow"), [&] { office.OfficeFactoryMessBoxOff(); })
                    .Grow()
                    .Into(office.exitOfficeFactoryBtn),
                kit::PrimaryButton("buy", Phrase("Common_Buy"), {}).Grow().Into(office.buyOfficeFactoryBtn)));
    return kit::Modal("building-offer", Phrase("Premises_OfferTitle"),
        {.icon = "icons/factory", .ramp = theme::violet, .size = {1400, 690}},
        Row({.gap = theme::largeGap, .align = Align::Stretch}, picture.Width(600), offer.Grow()))
        .Scaled(0)
        .Hidden()
        .Into(office.messageBoxOfficeFactoryUpdate);
}

}  // namespace wm
