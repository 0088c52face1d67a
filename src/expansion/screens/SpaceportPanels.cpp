// The spaceport sites and the launch contracts.
#include "expansion/lab/RocketLabManager.h"
#include "expansion/screens/RocketViews.h"
#include "expansion/spaceport/RocketContract.h"
#include "expansion/spaceport/StarBaseManager.h"
#include "office/finance/InfoButtonsManager.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

// SiteCard picks the sky by site number, so there must be an entry for each of the `siteCount`
// cards.
constexpr Ramp siteSkies[] = {
    {Rgb(0x7CC4F7), Rgb(0xFFE2B8), {}}, {Rgb(0x45C6E6), Rgb(0xC9F5EA), {}}, {Rgb(0x3B2F96), Rgb(0xAE94FF), {}}};

// Builds the card of one site and fills the fields of `starBaseBtns[index]`, through which its
// texts, prices and marks can be changed afterwards. The entry is taken by reference, since
// filling a copy would leave the manager without handles.
View SiteCard(StarBaseManager& sites, int index) {
    StarBaseManager::SiteButton& site = sites.starBaseBtns[index];
    // The number counts from 0 and goes into both the name and the phrase key: the first card is
    // "site-0" and reads "Spaceport_Site0".
    const std::string number = std::to_string(index);
    View picture = kit::Showcase(siteSkies[index], Picture(SpaceportWidgets::starBase_sprite[index]))
                       .With(kit::IconTile("icons/wrench", theme::volt, 72)
                                 .Floating()
                                 .Anchor(anchor::topLeft, {12, -12})
                                 .Into(site.unbuiltMark));
    // The prices and the select pill lie in the same place, each with its own handle, so that one
    // can be shown instead of the other without moving the card's other rows.
    View offer = Stack(Row({.gap = theme::smallGap}, kit::PriceTag(kit::Currency::Coins, Into(site.coins_txt)),
                           kit::PriceTag(kit::Currency::Hearts, Into(site.hearts_txt)))
                           .Into(site.prices),
        kit::Pill(Phrase("Spaceport_Select"), theme::teal, 34).Into(site.select));
    return kit::ChoiceCard("site-" + number, {},
        Column({.gap = 9}, picture.Grow(), Text(Phrase("Spaceport_Site" + number), text::heading.Lines(1)),
            Text(Into(site.status_txt), text::caption).Named("status"), offer.Height(66)))
        .Into(site.button);
}

View Demand(std::string_view icon, const Ramp& ramp, std::string figure) {
    return Row({.gap = 15, .padding = {theme::gap, 0}}, kit::IconTile(icon, ramp, 48),
        Text(std::move(figure), text::value.Sized(32).Right()).Grow());
}

// One index picks the button, the client and the argument of ButtonIndex, so
// `contractCompany_btns` must follow the order of `launchClients` and be at least as long.
View ClientCard(RocketContract& contracts, int index) {
    RocketContract::ClientButton& card = contracts.contractCompany_btns[index];
    const LaunchClient& client = launchClients[index];
    // The sky is inset by 4 under a border 9 wide, so the frame covers its edges. The second
    // figure of the bob grows with the index, 3, 3.4, 3.8 and so on, which keeps the logos from
    // moving in step.
    View logo = Stack(Picture("expansion/client-sky", {.fit = Fit::Stretch}).Fill().Margin(4),
        Picture(client.logoSprite).Size(190).Animated(kit::Bob{6, 3 + 0.4f * index}),
        Panel({.color = color::clear, .radius = theme::insetRadius, .border = 9}).Fill().Into(card.frame),
        Panel({.radius = theme::pill}, Panel({.radius = theme::pill, .gloss = true}).Size(39).Into(card.lamp))
            .Size(51)
            .Anchor(anchor::topRight, {-18, -18}));
    // The three demands are turned into text once, from the client table. Name and price go into
    // fields of the card and can change later. The tap action copies the index but refers to
    // `contracts`, which has to outlive the card.
    return kit::ChoiceCard(
        "client-" + std::to_string(index), [&contracts, index] { contracts.ButtonIndex(index); },
        Column({.gap = 9}, logo.Grow(),
            Text(Into(card.name_txt), text::heading.Sized(32).Lines(2)).Named("name").Height(80),
            Demand("icons/shield", theme::teal, Shortest(client.relaibilityIndex) + "%"),
            Demand("icons/satellite", theme::coral, Shortest(client.payloadIndex) + "t"),
            Demand("icons/up", theme::blue, Shortest(client.altitude) + "km"),
            kit::Well(Text(Into(card.price_txt), text::valueOnDark.In(theme::volt.light)).Named("price"), theme::ink,
                {theme::smallGap, 6})
                .Height(72)))
        .Into(card.button);
}

View Term(std::string name, const char* captionKey, Field<Label>& value) {
    return Column({.gap = 6}, kit::StatRow(std::move(name), Phrase(captionKey), Into(value)), kit::Divider());
}

/// A sheet of paper that slides in from the window's left edge, over the clients.
View ContractSheet(RocketContract& contracts) {
    View stamp = Picture("expansion/stamp")
                     .Size(230)
                     .Rotated(14)
                     .Floating()
                     .Anchor(anchor::topRight, {30, -30})
                     .Hidden()
                     .Into(contracts.stamp);
    // Each showing starts the stamp at 2.2 times its size and brings it down to 1 in 0.15 seconds,
    // gaining speed towards the end like a stamp hitting paper. Setting the scale first lets the
    // effect play again the next time.
    stamp->WhenShown([node = stamp.Get()] {
        node->SetScale(2.2f);
        node->ScaleTo(1, 0.15f).With(Ease::InQuad);
    });
    // The lock is a child of the button, so it moves and hides along with it, while `dataListLock`
    // lets it be switched on its own.
    View sign = kit::PrimaryButton("sign", Phrase("LaunchContract_Sign"), {})
                    .With(kit::LockMark(66).Floating().Anchor(anchor::topRight, {6, 18}).Into(contracts.dataListLock))
                    .Into(contracts.contractAccept_btn);
    View refuse =
        kit::SecondaryButton("refuse", Phrase("LaunchContract_Refuse"), [&contracts] { contracts.RefuseContract(); });
    // The sheet is built at x = `dataListAway`, and sliding it in means changing the x of
    // `contractDataList`. The spacer takes up the spare height and so keeps the two buttons at the
    // bottom. The stamp is attached to the sheet, outside the column, so showing it does not push
    // the rows apart.
    return kit::Sheet(
        Column({.gap = 9},
            Row({.gap = theme::gap}, Picture().Size(132).Into(contracts.logo),
                Text(Into(contracts.companyName_txt), text::heading.Left().Lines(2)).Named("name").Grow()),
            Term("reliability", "Rocket_Reliability", contracts.relaibilityIndex_txt),
            Term("payload", "Rocket_Payload", contracts.payloadIndex_txt),
            Term("altitude", "Rocket_Altitude", contracts.altitude_txt),
            Term("rate", "LaunchContract_PricePerKg", contracts.pricePerKg_txt),
            kit::TotalRow("budget", Phrase("LaunchContract_Budget"), Into(contracts.totalBudjet_txt)),
            Text(Phrase("LaunchContract_Satellites"), text::caption.In(theme::teal.lip).Lines(2))
                .Into(contracts.payloadOzoSatelites_txt),
            Spacer(),
            Row({.gap = theme::smallGap}, Stack(sign.FillWidth()).Height(theme::buttonHeight).Grow(),
                std::move(refuse).Grow())),
        theme::gap)
        .With(std::move(stamp))
        .Named("terms")
        .Width(660)
        .FillHeight()
        .Anchor(anchor::left, {contracts.dataListAway, 0})
        .Into(contracts.contractDataList);
}

}  // namespace

View SitesPanel(RocketLabManager& rockets) {
    auto& sites = The<StarBaseManager>();
    View land =
        kit::Well(Row({.gap = 15}, Panel({.radius = theme::pill, .gloss = true}).Size(39).Into(sites.landCircles),
                      Text(Phrase("Spaceport_FreeLand"), text::bodyOnDark.Lines(1))),
            theme::ink);
    // The window's close button and the tap on the backdrop both end in StarBaseOff, so the panel
    // closes in the same way from either. There are as many columns as sites, which puts the cards
    // in a single row.
    View window = kit::Window(Phrase("Spaceport_SitesTitle"),
        {.icon = "expansion/tower-icon",
            .ramp = theme::teal,
            .size = {1600, 860},
            .onClose = [&rockets] { rockets.spaceport.StarBaseOff(); },
            .headerExtra = std::move(land)},
        Grid({.columns = sites.siteCount, .gap = theme::gap},
            Each(sites.siteCount, [&](int index) { return SiteCard(sites, index); })));
    // The backdrop comes first, so it lies under the window, and outside `starBasePanel`, so the
    // panel's scale does not squash it. The panel starts hidden and flat, at a height scale of 0;
    // opening it has to undo both.
    return Stack(DarkBackdrop("sites-backdrop", [&rockets] { rockets.spaceport.StarBaseOff(); })
                     .Into(rockets.spaceport.starBaseBlackBg_btn),
        UnderTopBar("sites", std::move(window))
            .Scaled(1, 0)
            .Hidden()
            .Carry(sites)
            .Into(rockets.spaceport.starBasePanel))
        .Fill();
}

View ContractsPanel(RocketContract& contracts) {
    View clients = Grid({.columns = launchClients.size(), .gap = theme::gap},
        Each(launchClients.size(), [&](int index) { return ClientCard(contracts, index); }));
    // The manager is looked up when the window is closed, not when it is built, so the panel may
    // be made before `Instance` is set. Scrim and sheet share the hidden `contractDarkBg`: the
    // sheet cannot appear before that is shown. Clipping cuts off the part of the sheet that is
    // still outside the window while it slides.
    return kit::Modal("launch-contracts", Phrase("LaunchContract_Title"),
        {.icon = "icons/mail", .onClose = [] { InfoButtonsManager::Instance->ContractRocketOff(); }},
        Stack(Column({.gap = 18}, clients.Grow(), Text(Phrase("LaunchContract_Hint"), text::caption)).Fill(),
            Stack(kit::Scrim(0.6f), ContractSheet(contracts)).Fill().Hidden().Into(contracts.contractDarkBg))
            .Clipped())
        .With(NoticeBox("warning", kit::LockMark(110), Into(contracts.warningMessage_txt), theme::coral)
                  .Into(contracts.warningMessageBox))
        .Scaled(0)
        .Hidden();
}

View ContractGreeting(RocketContract& contracts) {
    // The logo starts empty and has to be set through `greetingLogo` for each delivery; the rays
    // come first and so lie behind it.
    return NoticeBox("delivered",
        Stack(kit::Rays(theme::volt.light, 460).Floating(), Picture().Size(200).Into(contracts.greetingLogo)),
        Phrase("LaunchContract_Delivered"), theme::teal)
        .Into(contracts.contractfinishGreeting_Box);
}

}  // namespace wm
