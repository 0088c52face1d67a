// The rocket lab: its frame, and the type, naming and production views.
#include <algorithm>
#include <memory>

#include "core/text/NameLabels.h"
#include "core/text/RocketName.h"
#include "expansion/lab/RocketItemUpdater.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/screens/LabViews.h"
#include "expansion/screens/RocketEffects.h"
#include "platform/Portable.h"
#include "platform/draw/Painter.h"

namespace wm {
namespace lab_views {

// Content is laid out as if the stage were 1380 by 600, then scaled to the room left between
// header, dock and side column. Sizes and offsets inside are therefore in stage units, not screen
// units.
View OnStage(View content) {
    return ScaledToFit({1380, 600}, std::move(content))
        .Fill()
        .Margin({0, headerHeight, sideWidth + theme::gap, dockHeight});
}

// The wrapper fills the room between header and dock, and the content stands at its right edge,
// one gap in. OnStage leaves out the same strip, so a change of width or gap here must be made
// there too.
View InSideColumn(View content) {
    constexpr float height = 570;
    return Stack(content.Size(sideWidth, height).Anchor(anchor::right))
        .Fill()
        .Padding({0, headerHeight, theme::gap, dockHeight});
}

// The right margin is the next button's width plus two gaps: one between the button and the
// screen's edge, one between the button and this content. Taking two gaps off the height leaves
// one above and one below.
View InDock(View content) {
    return content.FillWidth()
        .Height(dockHeight - 2 * theme::gap)
        .Margin({theme::gap, 0, nextWidth + 2 * theme::gap, theme::gap})
        .Anchor(anchor::bottom);
}

}  // namespace lab_views

namespace {

using namespace lab_views;

constexpr int nameLimit = 14;

/// One bead for each step of the lab: teal behind the player, gold where they are.
View StepBeads(RocketLabManager& rockets) {
    auto paint = [&rockets](Painter& painter, const Rect& area) {
        // The panels are looked up at each paint, not once at the start, because the header may be
        // built before the views that fill these fields. The order of the list is the order of the
        // beads.
        const Ref<Node> steps[] = {rockets.lab.rocketTypePanel, rockets.lab.rocketNamePanel,
            rockets.lab.rocketFirstStagePanel, rockets.lab.rocketSecondStagePanel, rockets.lab.rocketEnginePanel,
            rockets.lab.rocketWingPanel, rockets.lab.rocketPayloadPanel, rockets.lab.skeensPanel,
            rockets.lab.fontsPanel, rockets.lab.colorPanel, rockets.lab.scalePanel, rockets.production.productionPanel};
        // This is the position of the first step that is shown. With none shown the search ends
        // past the list and gives 12, the number of steps, which the tests below must catch.
        const auto current = ranges::find_if(steps, [](const Ref<Node>& step) { return step->IsShown(); }) - steps;
        // Spreads the steps evenly from edge to edge: of twelve, step 0 lies at 0, step 3 at 3/11
        // or about 0.27, and step 11 at 1.
        const auto at = [&](auto step) { return area.At({static_cast<float>(step) / (std::size(steps) - 1), 0.5f}); };
        // Painted from back to front: the whole track, the part already covered, then the beads.
        painter.Line(at(0), area.At(anchor::right), 6, theme::navy);
        if (current < std::ssize(steps)) painter.Line(at(0), at(current), 6, theme::teal.base);
        for (int step = 0; step < std::ssize(steps); ++step) {
            // The second test matters when no step is shown: current is then 12, and without it
            // every bead would count as done.
            const bool isDone = step < current && current < std::ssize(steps);
            painter.FillCircle(at(step), 13, isDone ? theme::teal.base : theme::slate);
            if (step != current) continue;
            // A white disc of 24 under a gold one of 19 leaves a ring 5 wide around the current
            // bead.
            painter.FillCircle(at(step), 24, color::white);
            painter.FillCircle(at(step), 19, theme::volt.base);
        }
    };
    return New<Drawing>(paint).Size(720, 48);
}

View CardCount(RocketLabManager& rockets, const UpgradeItemsSystem& items) {
    // The count is polled, so nobody has to announce a change of cards. The text is set only when
    // it differs, which spares the label needless work at each step.
    auto count = [&items](Label& label, float) {
        const std::string cards = std::to_string(items.rocketItemsData.upgradeCardsCurrent);
        if (label.Markup() != cards) label.SetText(cards);
    };
    return Row({.gap = theme::smallGap}, Picture("expansion/rocket-card").Size(56, 72).Rotated(8),
        Text({}, text::valueOnDark.Sized(42)).Named("cards-held").Animated(count))
        .Into(rockets.lab.budget);
}

View Header(RocketLabManager& rockets, const UpgradeItemsSystem& items) {
    View strip = Panel({.color = theme::night.WithAlpha(0.94f), .radius = 33},
        Row({.gap = 60, .padding = {theme::largeGap, 0, 54, 0}},
            Text(Into(rockets.lab.rocketType_txt), text::title.Sized(48).Left()).Named("step").Grow(),
            CardCount(rockets, items), StepBeads(rockets))
            .Fill());
    return Row({.gap = theme::gap, .padding = {theme::gap, 30, theme::gap, 0}},
        kit::BackButton({}).Into(rockets.lab.rocketBack_btn), strip.Grow().Height(102))
        .FillWidth()
        .Anchor(anchor::top);
}

View NextButton(RocketLabManager& rockets) {
    View face = Row({.gap = theme::smallGap, .padding = {theme::gap, 0}, .justify = Align::Centre},
        kit::ButtonText(Phrase("Common_Next"), theme::volt, 51),
        Picture("icons/next", {.tint = theme::cocoa}).Size(60).Into(rockets.lab.nextArrow),
        kit::LockMark(66).Into(rockets.lab.nextPadlock));
    return Tappable("next", {}, kit::ButtonFace(theme::volt, std::move(face), 42))
        .Size(nextWidth, 156)
        .Anchor(anchor::bottomRight, {-theme::gap, 36})
        .Into(rockets.lab.rocketNext_btn);
}

/// The figures of the lab's model, drawn afresh whenever they appear.
View ModelFigures(const UpgradeItemsSystem& items) {
    struct Gauges : FigureGauges {
        ReliabilityGauge reliability;
    };
    // The gauges must outlive this function, so the callback below shares ownership of them. Each
    // call makes its own set, which lets the side column and the production view both show these
    // figures.
    const auto gauges = std::make_shared<Gauges>();
    return Column({.gap = theme::gap, .justify = Align::Centre},
        GaugeRow("reliability", Phrase("Rocket_Reliability"), theme::teal, gauges->reliability,
            Into(gauges->reliability.accent)),
        FigureRows(*gauges))
        .OnShown([gauges, &items] {
            // The index is read when the figures appear, not when they are built, so a model
            // chosen later is the one shown. The index must lie within the list.
            const RocketIndex& model = items.rocketItemsData.rocketIndex.at(items.rocketIndex);
            gauges->ShowFigures(model);
            gauges->reliability.ShowReliability(model.currentReliabilityIndex, labTopBand);
        });
}

View TabbedColumn(RocketLabManager& rockets, const UpgradeItemsSystem& items) {
    constexpr float pageInset = 6;  // the description makes up the rest of a full gap itself
    View tabs = kit::Tabs("tabs",
        {{"figures", Phrase("Rocket_Overview"), [&rockets] { rockets.lab.OverviewPanelOn(); }, {},
             Into(rockets.lab.overview_btn)},
            {"info", Phrase("Rocket_Info"), [&rockets] { rockets.lab.InfoPanelOn(); }, {}, Into(rockets.lab.info_btn)}},
        {.onDark = true});
    // The three pages share one place. The description starts squeezed to zero width, so the
    // figures are what is seen at first.
    View pages = Stack(ModelFigures(items).Named("model").Fill().Into(rockets.lab.overviewPanel),
        Stack(PartFigures().Named("part").Fill().Into(rockets.lab.overviewUpgradePanel))
            .Fill()
            .Animated([&rockets](Node& page, float) {
                // The part's rows follow the shared part view: they show during the steps that
                // display it and hide during the others. Child 0 is overviewUpgradePanel, so a
                // visibility set on it elsewhere is overruled here.
                page.Child(0).SetVisible(rockets.lab.descriptionDataPanel->IsVisible());
            }),
        Text(Into(rockets.lab.info_txt), text::bodyOnDark.Set(Font::Regular).Left())
            .Named("about")
            .Padding({theme::gap - pageInset, 0})
            .Fill()
            .Scaled(0, 1)
            .Into(rockets.lab.infoPanel));
    return InSideColumn(
        kit::Glass(Column({.gap = theme::smallGap}, std::move(tabs), pages.Grow().Padding({pageInset, 0})), 18))
        .Into(rockets.lab.infoUI);
}

// Stands 15 above the dock, outside the single step views, so that it does not vanish when one of
// them is hidden.
View ChanceOfSuccess(RocketLabManager& rockets, UpgradeItemsSystem& items) {
    ReliabilityGauge& gauge = items.chanceOfSuccessSlider;
    return kit::Glass(Row({.gap = 18}, Picture("icons/shield").Size(66).Into(gauge.accent),
                          GaugeRow("chance", Phrase("Rocket_ChanceOfSuccess"), theme::teal, gauge).Grow()),
        {theme::gap, 15})
        .Width(640)
        .Anchor(anchor::bottomLeft, {theme::gap, dockHeight + 15})
        .Into(rockets.lab.bottomLineSliders);
}

View TypeView(RocketLabManager& rockets, UpgradeItemsSystem& items) {
    // Every model gets its own drawing, stacked in one spot, with only the current one opaque.
    // Drawings are appended in model order, so the position in drawMyRocketType equals the model's
    // index as long as the list was empty before; building this view twice would break that.
    Views drawings = Each(rockets.avatarSprites.rocketMainIndex.size(), [&](int model) {
        auto& drawing = Make<DrawMyRocket>();
        rockets.lab.drawMyRocketType.emplace_back(&drawing);
        return RocketDrawing(drawing, "type", typeLength).Faded(model == items.rocketIndex ? 1 : 0);
    });
    View price =
        Row({.gap = theme::smallGap}, kit::PriceTag(kit::Currency::Coins, Into(items.rocketInvestPriceCoins_txt), true),
            kit::PriceTag(kit::Currency::Hearts, Into(items.rocketInvestPriceHearts_txt), true));
    auto invest = Tappable("invest", {},
        kit::ButtonFace(theme::teal,
            Row({.gap = theme::gap, .padding = {theme::largeGap, 0}},
                kit::ButtonText(Phrase("Rocket_Invest"), theme::teal, 48).Grow(), std::move(price)),
            42));
    return Screen("type", OnStage(Spot(std::move(drawings)).Scaled(1.55f).Animated(kit::Bob{8, 4})),
        InDock(Row({.gap = theme::gap}, kit::IconTile("icons/rocket", theme::violet, 132),
            Text(Into(items.rocketModelName_txt), text::title.Left()).Named("name").Grow(),
            invest.Size(780, 156).Into(rockets.lab.invest_btn))))
        .Hidden()
        .Into(rockets.lab.rocketTypePanel);
}

View NamingView(RocketLabManager& rockets, UpgradeItemsSystem& items) {
    auto& name = Make<RocketName>();
    name.upgradeItemsSystem = &items;
    // Needs the next button to exist already, which is why LabScreen builds it before this view.
    name.apply_Btn = rockets.lab.rocketNext_btn;

    RocketLayers layers;
    View rocket = RocketFigure(layers);
    layers.SetPictures(rockets.avatarSprites.rocketMainIndex.front(), 0, 0);
    layers.skeen->Hide();
    // Copies the reference to the lettering layer, because layers is a local and is gone by the
    // time the player types.
    auto letter = [painted = layers.font](const std::string& text) { painted->SetText(text); };
    // Lettering painted on an earlier visit is wiped when the step appears; from then on each edit
    // in the text field is painted on the hull.
    return Screen("naming",
        OnStage(Spot(rocket.Scaled(1.15f)).Animated(kit::Bob{8, 4})).OnShown([letter] { letter(""); }),
        InDock(Row({.gap = theme::largeGap}, kit::IconTile("icons/pencil", theme::violet, 132),
            Column({.gap = 9}, Text(Phrase("Rocket_NameIt"), text::headingOnDark.Left()),
                kit::TextInput("name", Phrase("Rocket_NameHint"), nameLimit, letter).Carry(name))
                .Grow())))
        .Hidden()
        .Into(rockets.lab.rocketNamePanel);
}

/// The rocket that the steps from the skins on dress, with the welders that build it.
View LargeRocket(RocketLabManager& rockets) {
    auto& drawing = Make<DrawMyRocket>();
    rockets.lab.drawMyProductionRocket = &drawing;
    View figure = RocketDrawing(drawing, "avatar");
    // Holds the sparks by hull part, numbered as in hullParts. The first two parts get a pair, 56
    // either side of the middle, the fourth a single one, and the third stays empty.
    std::array<Views, hullParts.size()> torches;
    torches[0].push_back(WeldingSparks().At(0, 56).Into(rockets.production.vfxRocketFSZvarka1));
    torches[0].push_back(WeldingSparks().At(0, -56).Into(rockets.production.vfxRocketFSZvarka2));
    torches[1].push_back(WeldingSparks().At(0, 56).Into(rockets.production.vfxRocketSSZvarka1));
    torches[1].push_back(WeldingSparks().At(0, -56).Into(rockets.production.vfxRocketSSZvarka2));
    torches[3].push_back(WeldingSparks().Into(rockets.production.vfxRocketPZvarka));
    // One number ties together the part's layer, its entry in rocketItems and its group of sparks.
    // The sparks become children of the layer, so they move with it, and start hidden at its left
    // edge.
    for (std::size_t part = 0; part < hullParts.size(); ++part) {
        Image& image = drawing.Layer(hullParts[part]);
        rockets.production.rocketItems[part] = &image;
        image.Add(Spot(std::move(torches[part]))
                      .Pin(anchor::left, anchor::centre)
                      .Hidden()
                      .Into(rockets.production.rocketItemFirstStageVfx[part]));
    }
    return OnStage(Spot(std::move(figure)).At(0, 10).Animated(kit::Bob{6, 4}))
        .Hidden()
        .Into(rockets.lab.rocketItemsAvatars);
}

View ProductionView(RocketLabManager& rockets, UpgradeItemsSystem& items) {
    auto& name = Make<RocketName1>();
    name.upgradeItemsSystem = &items;
    // A monospaced font keeps the clock's width steady while its digits change.
    const TextStyle clock = text::valueOnDark.Sized(72).Set(Font::JetBrainsMono).In(theme::teal.light);
    // The bar copies the fill of the first hull part's image instead of working out progress
    // itself. LargeRocket sets that pointer, so it must be part of the same screen.
    auto follow = [&rockets](Graphic& bar, float) { bar.SetFill(rockets.production.rocketItems[0]->GetFill()); };
    View timer = Column({.gap = 9},
        Row({.gap = theme::gap}, Text(Phrase("Rocket_TimeLeft"), text::headingOnDark.Left()).Grow(),
            Text({"00:00:00", Into(rockets.production.statusTimer_txt)}, clock).Named("timer")),
        kit::Bar(theme::teal, theme::navy, 33).Animated(follow));
    return Screen("production", Stack().Into(rockets.production.rocketProductionPanel),
        InSideColumn(kit::Glass(
            Column({}, Text({}, text::headingOnDark.Lines(1)).Named("name").Carry(name), ModelFigures(items).Grow()))),
        InDock(Row({.gap = theme::largeGap}, kit::IconTile("icons/wrench", theme::violet, 132), timer.Grow(),
            kit::TextButton("speed-up", Phrase("Rocket_SpeedUp"), [&rockets] { rockets.production.SpeedUpTimeAds(); },
                {.ramp = theme::teal, .icon = "icons/bolt", .height = 156})
                .Width(420)
                .Into(rockets.production.speedUpTimer_btn))))
        .OnShown([&items] { items.ChanceSliderValue(items.rocketIndex); })
        .Hidden()
        .Into(rockets.production.productionPanel);
}

}  // namespace

View LabScreen(RocketLabManager& rockets) {
    auto& items = The<UpgradeItemsSystem>();
    // Built first because NamingView takes the button from its field, yet added last to the stack
    // so that no view covers it.
    View next = NextButton(rockets);
    View dock = Panel({.color = theme::ink, .bottom = theme::night}, kit::Divider(theme::slate).Anchor(anchor::top))
                    .FillWidth()
                    .Height(dockHeight)
                    .Anchor(anchor::bottom);
    View lights = Spot(kit::Glow(theme::blue.light.WithAlpha(0.5f), {1300, 620}).Into(rockets.lab.rocketType_Light),
        kit::Glow(color::white.WithAlpha(0.4f), {1500, 620}).Into(rockets.lab.rocketAvatar_Light));
    // Later children lie above earlier ones: lights and dock at the back, then the rocket and the
    // step views, then header and next button, with upgrade panels and the warning over
    // everything. C++ does not fix the order in which these arguments are evaluated, so a view
    // that needs another's fields while being built must have that one made in an earlier
    // statement.
    return kit::FullScreen("rocket-lab", "expansion/hangar",
        Stack(OnStage(std::move(lights)), std::move(dock), LargeRocket(rockets), TabbedColumn(rockets, items),
            TypeView(rockets, items), NamingView(rockets, items), PartViews(rockets), LiveryViews(rockets),
            ProductionView(rockets, items), ChanceOfSuccess(rockets, items), Header(rockets, items), std::move(next)))
        .With(UpgradePanels(),
            NoticeBox("warning", kit::LockMark(110), Phrase("Rocket_PayFirst"), theme::coral)
                .Into(rockets.lab.warningMessage))
        .Hidden()
        .Carry(The<RocketItemUpdater>())
        .Into(rockets.lab.rocketLabPanel);
}

}  // namespace wm
