// The launch chooser, and the instruments and panels of a launch.
#include "core/record/SaveData.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/screens/RocketViews.h"
#include "expansion/spaceport/DrawRocketWithData.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

View Hangar(View content) {
    return Panel({.color = Rgb(0x2C4BAE), .bottom = theme::ink, .radius = theme::radius},
        kit::Glow(theme::blue.light.WithAlpha(0.7f), {900, 380}).Floating(), std::move(content));
}

View FlownCount(const Words& count) {
    return Row({.gap = theme::smallGap}, Text(Phrase("Launch_Flown"), text::captionOnDark),
        Text(count, text::valueOnDark).Named("flown"));
}

// Builds one card of the chooser. The slot begins as a copy of the panel's fields, so the cards
// share one chosen-rocket window, and the panel must be filled before the first card is built.
// What goes into the panel later doesn't reach slots that already hold their copy.
View ChooserSlot(int model, const ChosenRocketPanel& panel) {
    auto& slot = Make<DrawRocketWithData>();
    static_cast<ChosenRocketPanel&>(slot) = panel;
    slot.rocketIndex = model;
    slot.drawing = &Make<DrawMyRocket>();

    View stand = Stack(Spot(RocketDrawing(*slot.drawing, "selection", selectionLength)).Scaled(2.2f).Into(slot.rocket),
        Stack(Picture("expansion/rocket-outline").Size(780, 250).Faded(0.5f), kit::LockMark(130)).Into(slot.lockIcon));
    View caption =
        Row({.gap = theme::gap}, Text(Into(slot.rocketName_txt), text::title.Sized(46).Left()).Named("name").Grow(),
            FlownCount(Into(slot.currentLaunch_txt)));
    View select = Stack(kit::Pill(Phrase("Spaceport_Select"), theme::volt, 34).Animated(kit::Pulse{}))
                      .Floating()
                      .Anchor(anchor::bottomRight, {-30, 24})
                      .WhenLocked(false);
    // No tap action is given here: the button goes into rocketScroll_btn of the slot it carries.
    // The whole card takes the tap, and the pill is only laid on it. Model 2 gets the name slot-2.
    return Tappable("slot-" + std::to_string(model), {},
        Hangar(Column({.padding = {theme::largeGap, theme::gap}}, std::move(caption), stand.Grow()).Fill()).Fill(),
        std::move(select))
        .Grow()
        .FillHeight()
        .Into(slot.rocketScroll_btn)
        .Carry(slot);
}

/// Each model has its own name and count here; those of the chosen one are shown.
View ChosenCaption(RocketLabManager& rockets, int model) {
    // Must be called once per model in rising order, as each call adds an entry to the lists and
    // its place there is the model number. The captions lie on each other. Every frame each
    // compares its model with the saved rocketLaunchIndex, so with index 1 the second row has
    // opacity 1 and the others 0, and a new choice shows without a call.
    return Row({.gap = theme::gap},
        Text({}, text::title.Sized(46).Left()).Named("name").Grow().Into(rockets.launch.launchScrollModelName_txts),
        FlownCount(Into(rockets.launch.currentLaunch_txt.emplace_back())))
        .FillWidth()
        .Animated([model](Node& row, float) { row.SetOpacity(Record().rocketLaunchIndex == model ? 1 : 0); });
}

View ChosenRocket(RocketLabManager& rockets, ChosenRocketPanel& panel, std::size_t models) {
    // Set first because the picture below dereferences it.
    panel.drawMyRocketOnSelectedPanel = &Make<DrawMyRocket>();
    View picture = Hangar(Column({.padding = {theme::largeGap, theme::gap}},
        Stack(Each(models, [&](int model) { return ChosenCaption(rockets, model); })),
        Stack(Spot(RocketDrawing(*panel.drawMyRocketOnSelectedPanel, "type", typeLength))
                  .Scaled(1.1f)
                  .Rotated(12)
                  .Animated(kit::Bob{}))
            .Grow())
                              .Fill());
    View figures = kit::Glass(Column({.gap = theme::gap, .justify = Align::Centre},
        GaugeRow("reliability", Phrase("Rocket_Reliability"), theme::teal, panel.sliderReliability,
            Into(panel.sliderReliability.accent)),
        FigureRows(panel)));
    View buttons = Row({.gap = theme::gap},
        kit::TextButton("test", Phrase("Launch_Test"), [&rockets] { rockets.launch.RocketTestLaunchOn(); },
            {.ramp = theme::blue, .icon = "icons/flask", .height = 126})
            .Grow(),
        kit::TextButton("contract", Phrase("Launch_Contract"), [&rockets] { rockets.launch.RocketContractLaunchOn(); },
            {.icon = "icons/contract", .height = 126})
            .Grow());
    // One node goes into both fields, so the cards and the launch code handle the same window. It
    // starts hidden and at scale 0, and opening it has to undo both.
    return UnderTopBar("chosen",
        kit::Window(Phrase("Launch_Ready"),
            {.icon = "icons/rocket", .size = {1500, 840}, .headerExtra = kit::CloseButton({}).Into(panel.exit_btn)},
            Column({.gap = theme::gap},
                Row({.gap = theme::gap, .align = Align::Stretch}, picture.Grow(), figures.Width(500)).Grow(),
                std::move(buttons))))
        .Scaled(0)
        .Hidden()
        .Into(panel.launchPanel, rockets.launch.SelectedRocketData_Panel);
}

// The number and the bar are separate fields: setting the figure doesn't move the bar, so a caller
// has to update the two together.
View Dial(std::string name, const char* captionKey, const Ramp& ramp, Field<Label>& figure, Field<Graphic>& fill) {
    return Column({.gap = 6},
        Row({.gap = theme::smallGap}, Text(Phrase(captionKey), text::captionOnDark.Left().Lines(1)).Grow(),
            Text(Into(figure), text::valueOnDark.Sized(42).Right()).Named(std::move(name))),
        kit::Bar(ramp, theme::night, 12).Into(fill));
}

View Telemetry(RocketLabManager& rockets) {
    // A monospaced font keeps the clock's width the same while its digits change.
    const TextStyle clock = text::valueOnDark.Sized(54).Set(Font::JetBrainsMono).In(theme::teal.light);
    return kit::Glass(
        Column({.gap = 18},
            kit::Well(Text({"T+00:00:00", Into(rockets.launch.t_Time_txt)}, clock).Named("clock"), theme::night),
            Dial("altitude", "Launch_Altitude", theme::blue, rockets.launch.infoAltitude_txt,
                rockets.launch.infoAltitudeFill_img),
            Dial("speed", "Launch_Speed", theme::coral, rockets.launch.infoSpeed_txt, rockets.launch.infoSpeedFill_img),
            Row({.gap = theme::gap},
                kit::Ring(theme::volt, 108, 14)
                    .With(Picture("icons/rocket").Size(60))
                    .Into(rockets.launch.infoFill_img),
                Text(Into(rockets.launch.infoDynemic_txt), text::bodyOnDark.Sized(30).Left()).Named("status").Grow())
                .Height(120)))
        .Width(500);
}

// Starts hidden with no width and full height, so it opens sideways. The price is read once, while
// the panel is built; a later change of fuelPrice doesn't reach the tag by itself.
View RefuelPanel(RocketLabManager& rockets) {
    return kit::Glass(
        Column({.gap = theme::gap, .align = Align::Centre}, Text(Phrase("Launch_Fuel"), text::headingOnDark),
            kit::Ring(theme::teal, 220, 26)
                .With(Picture("expansion/fuel").Size(120))
                .Into(rockets.launch.reFuelFill_img),
            kit::PriceTag(kit::Currency::Coins, Grouped(rockets.launch.fuelPrice), true),
            kit::PrimaryButton("refuel", Phrase("Launch_Refuel"), {}).FillWidth().Into(rockets.launch.reFuel_btn)))
        .Width(400)
        .Scaled(0, 1)
        .Hidden()
        .Into(rockets.launch.reFuel);
}

}  // namespace

// The panel is a local that gathers references while the parts are built: first the backdrop, then
// the chosen window, then the cards that copy it. Nothing built here may keep a reference to the
// panel itself, which ends with this call.
View LaunchChooser(RocketLabManager& rockets) {
    // There is one card and one caption per entry, so the sprites must be in place by now; an
    // empty list gives a chooser without cards.
    const std::size_t models = rockets.avatarSprites.rocketMainIndex.size();
    ChosenRocketPanel panel;
    View backdrop =
        DarkBackdrop("chooser-backdrop").Into(panel.launchTypeBlackBg_btn, rockets.launch.launchTypeBlackBg_btn);
    View chosen = ChosenRocket(rockets, panel, models);
    View list = kit::Window(Phrase("Launch_Choose"),
        {.icon = "icons/rocket",
            .size = {1200, 740},
            .onClose = [&rockets] { rockets.launch.SelectYourLaunchTypeOff(); }},
        Column({.gap = 18},
            Row({.gap = theme::gap}, Each(models, [&](int model) { return ChooserSlot(model, panel); })).Grow(),
            Text(Phrase("Launch_ChooseHint"), text::caption)));
    // The backdrop stays outside launchTypePanel, so it is neither scaled nor hidden with it. The
    // list and the chosen window lie inside, so the chosen window can appear only while
    // launchTypePanel is shown and has height.
    return Stack(std::move(backdrop),
        Stack(UnderTopBar("chooser", std::move(list)), std::move(chosen))
            .Fill()
            .Scaled(1, 0)
            .Hidden()
            .Into(rockets.launch.launchTypePanel))
        .Fill();
}

// The flight screen starts hidden, and the fuel panel is hidden again within it, so both must be
// shown before the fuel panel is seen. The countdown isn't hidden but has scale 0, so it needs a
// scale before its text appears.
View LaunchDisplay(RocketLabManager& rockets) {
    const TextStyle countdown = text::title.Sized(240).In(theme::volt.light).Outlined(theme::ink).Shadowed(theme::ink);
    return Screen("flight", Telemetry(rockets).Anchor(anchor::bottomLeft, {theme::gap, theme::gap}),
        RefuelPanel(rockets).Anchor(anchor::right, {-72, -30}),
        Text(Into(rockets.launch.countDownTimer_txt), countdown)
            .Named("countdown")
            .Size(680, 320)
            .At(580, 90)
            .Scaled(0),
        NoticeBox("failed", Picture("expansion/fireball").Size(130), Phrase("Launch_Failed"), theme::coral)
            .At(60, 0)
            .Into(rockets.launch.warningMissonFailed_txt))
        .Hidden()
        .Into(rockets.launch.myRocketLaunchPanel);
}

}  // namespace wm
