// The lab's five part views and the two panels of an upgrade.
#include <cmath>

#include "expansion/lab/RocketItemUpdater.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/screens/LabViews.h"
#include "platform/scene/Animator.h"

namespace wm::lab_views {
namespace {

// Binds one set of gauges to five rows. The side column, the confirm panel and the result panel
// each pass a set of their own, so filling one leaves the others as they are.
View UpgradeRows(UpgradeItemsSystem::UpgradeGauges& gauges) {
    return Column({.gap = 15, .justify = Align::Centre},
        GaugeRow("level", Phrase("Rocket_Level"), theme::volt, gauges.itemLevelSlider),
        GaugeRow("reliability", Phrase("Rocket_Reliability"), theme::teal, gauges.upgradeRelaibilityIndexSlider),
        GaugeRow("payload", Phrase("Rocket_Payload"), theme::coral, gauges.upgradePayloadSlider),
        GaugeRow("altitude", Phrase("Rocket_Altitude"), theme::blue, gauges.upgradeAltitudeSlider),
        GaugeRow("flights", Phrase("Rocket_Flights"), theme::violet, gauges.upgradeReusabilitySlider));
}

/// A small rocket on which the part stands out.
View Locator(const RocketLabManager& rockets, RocketPart part) {
    RocketLayers layers;
    View figure = RocketFigure(layers);
    layers.SetPictures(rockets.avatarSprites.rocketMainIndex.front(), 0, 0);
    layers.skeen->Hide();
    for (const RocketPart hull : hullParts) layers.Layer(hull).SetColor(hull == part ? theme::volt.base : theme::mist);
    // The engine is marked by a glow at the left end of the first stage, the rocket's tail.
    if (part == RocketPart::Engine) {
        layers.firstStage->Add(
            kit::Glow(theme::volt.base, {240, 300}).Floating().Pin(anchor::left, anchor::centre, {24, 0}));
    }
    // At 390 wide the figure stays clear of the shared dock row, whose left padding of 420 in
    // PartViews is kept for it. Widen both together.
    return Stack(figure.Scaled(0.34f)).Size(390, 150).Anchor(anchor::left);
}

View CardsBar(const Slot<Graphic>& fill, const Words& count) {
    return kit::Bar(theme::teal, theme::night, 54)
        .With(Text(count, text::valueOnDark.Sized(32).Outlined(theme::ink)).Named("cards"))
        .Into(fill);
}

View CardButton(RocketItemUpdater& updater, UpgradeItemsSystem& items) {
    auto card = Picture("expansion/rocket-card").Size(98, 126);
    // While t runs from 0 to 1 the card hops twice: at 0.25 it is 14 up and turned by 8, at 0.5
    // back at rest, at 0.75 again 14 up but turned by -8. It starts and ends at rest, so a repeat
    // shows no jump.
    auto hop = [card = card.Get()](float t) {
        card->SetY(14 * std::abs(std::sin(t * 2 * pi)));
        card->SetRotation(8 * std::sin(t * 2 * pi));
    };
    items.rocketIcon_anim = &Make<Animator>().Define({"CanUpgrade", 1, hop});
    View face = Row({.gap = theme::gap, .padding = {theme::gap, 0}}, card.Carry(*items.rocketIcon_anim),
        Column({.gap = 6}, kit::ButtonText(Phrase("Улучшить"), theme::violet, 36),
            CardsBar(Into(updater.cardsFill), Into(updater.cards_txt)))
            .Grow(),
        kit::IconTile("icons/up", theme::teal, 78).Into(updater.cardsReadySign));
    return Tappable("upgrade", {}, kit::ButtonFace(theme::violet, std::move(face), 42))
        .Size(560, 156)
        .Into(updater.upgradeCurrentCardsBtn);
}

// The picture and the name are bound to fields the caller passes, so the two panels that use this
// can show different parts or levels.
View PartShowcase(Field<Image>& picture, Field<Label>& name, View below) {
    return Column({.gap = 15},
        kit::Showcase(theme::blue, Stack(PartPicture().Margin(theme::gap).Into(picture)).Animated(kit::Bob{6})).Grow(),
        Text(Into(name), text::heading).Named("part"), std::move(below));
}

View Comparison(View part, UpgradeItemsSystem::UpgradeGauges& gauges) {
    return Row({.gap = theme::gap, .align = Align::Stretch}, part.Grow(), kit::Glass(UpgradeRows(gauges)).Width(600))
        .Grow();
}

// Paying goes through UpgradeItem and closing through UpgradePanel2Off; the view itself changes no
// cards or coins. It only fills the fields through which the updater and the items system reach
// its labels.
View ConfirmPanel(RocketItemUpdater& updater, UpgradeItemsSystem& items) {
    View cards = Row({.gap = theme::smallGap, .justify = Align::Centre}, Picture("expansion/rocket-card").Size(49, 63),
        Text(Into(items.upgradeFill_txt2), text::value).Named("cards"));
    View pay = Row({.gap = theme::gap, .justify = Align::Centre}, kit::ButtonText(Phrase("Улучшить"), theme::volt, 45),
        kit::PriceTag(kit::Currency::Coins, Into(updater.upgradePrice_txt), true));
    return kit::Modal("confirm-upgrade", Into(items.levelUp_txt2),
        {.icon = "icons/wrench",
            .ramp = theme::violet,
            .size = {1320, 860},
            .onClose = [&updater] { updater.UpgradePanel2Off(); }},
        Column({.gap = theme::gap},
            Comparison(PartShowcase(items.avatarSprite2, items.cardName_txt2, std::move(cards)), items.confirmGauges),
            Tappable(
                "pay", [&updater] { updater.UpgradeItem(); }, kit::ButtonFace(theme::volt, std::move(pay)))
                .Height(126)))
        .Hidden()
        .Into(items.upgradePanel2);
}

// The catcher fills the screen above the window, so a tap anywhere calls UpgradePanel3Off. It must
// stay after the window in the stack, or the window would cover it.
View ResultPanel(RocketItemUpdater& updater, UpgradeItemsSystem& items) {
    View window = kit::Modal("result", Phrase("Rocket_Upgraded"),
        {.icon = "icons/star", .ramp = theme::teal, .size = {1320, 780}},
        Column({.gap = 18},
            Comparison(PartShowcase(items.avatarSprite3, items.cardName_txt3,
                           CardsBar(Into(items.upgradeFill_img), Into(items.upgradeFill_txt3))),
                items.resultGauges),
            Text(Phrase("Rocket_TapToGoOn"), text::caption.Sized(32))));
    return Stack(std::move(window), Catcher("upgraded", [&updater] { updater.UpgradePanel3Off(); }))
        .Fill()
        .Hidden()
        .Into(items.upgradePanel3);
}

}  // namespace

// These rows are placed by TabbedColumn in the side column, not by PartViews, and appear there
// only while the shared part view is visible.
View PartFigures() { return UpgradeRows(The<UpgradeItemsSystem>().partGauges); }

View PartViews(RocketLabManager& rockets) {
    auto& updater = The<RocketItemUpdater>();
    auto& items = The<UpgradeItemsSystem>();
    View example = Stack(PartPicture().Into(updater.partsExample)).Size(1020, 380).At(0, 46).Animated(kit::Bob{8, 4});
    // Runs whenever one of the part panels is shown. The contents are refreshed before the slide,
    // and the picture is first put at 260: left at 0, where the last slide ended, it would have no
    // way to travel.
    auto arrive = [&updater, &items] {
        items.ItemSlidesound();
        updater.UpdateItemsUI();
        updater.partsExample->SetX(260);
        updater.partsExample->MoveXTo(0, 0.45f).With(Ease::OutBack);
    };
    View level = Panel({.color = theme::volt.light, .bottom = theme::volt.base, .radius = theme::pill, .border = 5},
        Text(Into(items.level_txt), text::value.Sized(54).In(theme::cocoa)));
    View shared = Stack(OnStage(std::move(example)),
        InDock(Row({.gap = theme::gap, .padding = {420, 0, 0, 0}}, level.Size(96),
            Text(Into(items.levelUp_txt), text::headingOnDark.Left()).Named("offer").Grow(),
            CardButton(updater, items))));

    // The order must match rocketParts, since a part's number picks its panel. The array holds the
    // fields' addresses because the views are put into them below.
    Field<Node>* const panels[] = {&rockets.lab.rocketFirstStagePanel, &rockets.lab.rocketSecondStagePanel,
        &rockets.lab.rocketEnginePanel, &rockets.lab.rocketWingPanel, &rockets.lab.rocketPayloadPanel};
    // One picture, level badge and upgrade button serve all the part steps. A step's own panel
    // holds just its locator, and showing that panel triggers the refresh.
    return Screen(
        "parts", shared.Fill().Hidden().Into(rockets.lab.descriptionDataPanel), Each(rocketParts.size(), [&](int part) {
            return InDock(Stack(Locator(rockets, rocketParts[part]))).OnShown(arrive).Hidden().Into(*panels[part]);
        }));
}

// Kept apart from PartViews so that LabScreen can lay both panels over the whole lab, header and
// next button included.
View UpgradePanels() {
    auto& updater = The<RocketItemUpdater>();
    auto& items = The<UpgradeItemsSystem>();
    return Stack(ConfirmPanel(updater, items), ResultPanel(updater, items)).Fill();
}

}  // namespace wm::lab_views
