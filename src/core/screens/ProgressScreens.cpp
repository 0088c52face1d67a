/*
 * Builds what the player watches while a bike is being prototyped and then produced: the board,
 * the hall, the dials, the gauges and the buttons beside them. The views hold little logic. They
 * hand their nodes to the fields of the two timers, the office manager and the dialogues, and
 * their animations read the timers' progress on each frame. Much of it starts hidden or scaled to
 * nothing, and waits for the holders of those fields to bring it out.
 */
#include <cmath>
#include <utility>

#include "core/effects/BubbleVFX.h"
#include "core/screens/CoreViews.h"
#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "design/bike/BikeView.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/OfficeSlots.h"
#include "office/secretary/Dialogues.h"
#include "sales/rating/ProtoypeVfx.h"

namespace wm {
namespace {

constexpr Vec2 boardSize{1060, 460};
constexpr float boardY = 135;
constexpr float dialSide = 320;
// Gauges and rating form one centred row of 990 + 15 + 410 = 1415. The gauges are shifted by
// -212.5 and end at 282.5, the rating by 502.5 and starts at 297.5, which leaves the gap of 15.
// Both anchors use these constants, so change widths here.
constexpr float factorsWidth = 990, ratingWidth = 410, gaugeGap = 15;
constexpr Vec2 productionDial{-450, 30};
constexpr TextStyle boardCaption = text::headingOnDark.Sized(30);

ViewOf<Emitter> Sparks() {
    return New<Emitter>(ParticleStyle{.colors = {theme::volt.light, color::white},
        .endTint = theme::warn,
        .rate = 70,
        .life = {0.25f, 0.6f},
        .speed = {140, 420},
        .angle = {10, 170},
        .size = {8, 16},
        .gravity = {0, -900},
        .additive = true,
        .streaks = true});
}

/// The round bar, with a spark riding on its tip.
View Dial(ProgressBar& bar, std::string_view plate) {
    // The sparkle sits 130 above the centre of its own holder, not of the dial, so turning the
    // holder carries it round the rim at that radius.
    return Stack(Picture(plate).Fill(),
        Picture("core/dial-fill", {.sweep = Sweep::Clockwise}).Fill().Into(bar.circleImg),
        Stack(Picture("core/fx-sparkle").Size(92).At(0, 130).Animated(kit::Pulse{0.2f, 0.6f})).Into(bar.fxHolder),
        Text("0%", text::title.Sized(60)).Named("percent").At(0, -50).Into(bar.progressText))
        .Size(dialSide);
}

View SpeedUpButtonView(std::string name, ProgressBar& bar, Action onTap) {
    return kit::HubButton(
        std::move(name), "core/fast-forward", theme::violet, Phrase("Progress_SpeedUp"), std::move(onTap))
        .Pin(anchor::right, anchor::centre, {ProgressBar::speedUpOut, 0})
        .Hidden()
        .Into(bar.speedup_Btn);
}

// One button serves three owners: the office and both timers hold the same node, so hiding it
// through one hides it for the others. The arrow inside is likewise shared by the office and the
// dialogues.
View FinanceButton(CountDownTimer& prototype, CountDownTimer2& production) {
    auto& office = The<UIManager>();
    const auto openFinance = [&] { office.MouseClick("InfoOn"); };
    return kit::HubButton("finance", "icons/bank", theme::blue, Phrase("Progress_Finance"), openFinance)
        .With(kit::PointingArrow(kit::Side::Right).Hidden().Into(office.infoBadge2, The<Dialogues>().bankInfoArrow))
        .Hidden()
        .Into(office.info_Btn2, prototype.info_Btn, production.info_Btn);
}

// Fill and figure are slots rather than single fields, so one gauge can be handed to several
// owners, as the rating is.
View Gauge(std::string name, const char* captionKey, std::string_view icon, const Ramp& ramp, const Slot<Graphic>& fill,
    const Slot<Label>& figure) {
    auto ring = kit::Ring(ramp, 104, 12).Into(fill).With(Picture(icon).Size(60));
    auto reading = Column({}, Text(Phrase(captionKey), text::captionOnDark.Left().Lines(1)),
        Text("0", text::valueOnDark.Sized(52).Left().In(ramp.light)).Named(std::move(name)).Into(figure));
    return kit::Glass(Row({.gap = 15}, std::move(ring), reading.Grow()), theme::smallGap);
}

// The figures are drawn anew whenever the badge is shown, so whatever was left from before is
// replaced at that moment.
View RatingBadge(CountDownTimer& prototype) {
    auto& office = The<UIManager>();
    return Gauge("rating", "Progress_DesignRating", "icons/gold-star", theme::volt,
        Into(prototype.ratingFillImg, office.designRatingFillImg), Into(prototype.ratingText, office.designRatingText))
        .Width(ratingWidth)
        .Anchor(anchor::bottom, {(factorsWidth + gaugeGap) / 2, theme::gap})
        .Hidden()
        .OnShown([&prototype] { prototype.DrawRating(); })
        .Into(office.designRating_img);
}

View FactorGauges(CountDownTimer& bar) {
    Views gauges;
    gauges.push_back(
        Gauge("design", "Progress_Design", "icons/palette", theme::teal, Into(bar.greenFillImg), Into(bar.greenText))
            .Into(bar.green_Btn));
    gauges.push_back(
        Gauge("technology", "Progress_Technology", "icons/bolt", theme::blue, Into(bar.blueFillImg), Into(bar.blueText))
            .Into(bar.blue_Btn));
    gauges.push_back(
        Gauge("errors", "Progress_Errors", "core/bug", theme::coral, Into(bar.redFillImg), Into(bar.redText))
            .Into(bar.red_Btn));
    // Scaled to nothing, the gauges are invisible but still take their places in the row, so it
    // does not shift as they pop up one by one.
    for (View& gauge : gauges) gauge = gauge.Grow().Scaled(0);
    return Row({.gap = gaugeGap}, std::move(gauges))
        .Width(factorsWidth)
        .Anchor(anchor::bottom, {-(ratingWidth + gaugeGap) / 2, theme::gap});
}

/// The bike as a pale drawing, over which the real thing grows from left to right behind a line of light.
View GrowingBike(CountDownTimer& bar) {
    // With progress at 0.25, 150 units are grown. The window moves to 150 - 600 = -450, which puts
    // its right edge at -150, and the bike inside moves to +450, so the two cancel out. The beam
    // stands at 150 - 300 = -150, right on that edge.
    constexpr Vec2 size{600, 372};
    const auto grown = [&bar] { return size.x * bar.progress; };
    const auto flickering = [&](float x, float y) {
        return Sparks().At(x, y).Carry(Make<ProtoypeVfx>()).Into(bar.prototypeVfx);
    };
    // The window slides one way and the bike in it the other, so the bike stays where it is.
    auto bike = CurrentBike().Size(size).Animated([=](Node& node, float) { node.SetX(size.x - grown()); });
    auto window =
        Stack(std::move(bike)).Size(size).Clipped().Animated([=](Node& node, float) { node.SetX(grown() - size.x); });
    auto beam = Stack(kit::Glow(theme::teal.light, {70, size.y}), Panel({.radius = 3}).Size(5, size.y - 30))
                    .Animated([=](Node& node, float) { node.SetX(grown() - size.x / 2); });
    return Stack(CurrentBike().Size(size).Faded(0.24f), std::move(window), std::move(beam), flickering(-170, -50),
        flickering(-30, -70), flickering(95, 100))
        .Size(size);
}

/// What the staff put in rises from their desks.
View RisingIdeas(CountDownTimer& bar, std::string icon, float x) {
    // An icon climbs between 110 x 1.4 = 154 and 150 x 1.9 = 285 units before it dies. It starts
    // near -300, below the board's lower edge at -95, and as the board is laid over these
    // emitters, the higher ones vanish behind it.
    return New<Emitter>(ParticleStyle{.pictures = {std::move(icon)},
                            .rate = 0.7f,
                            .life = {1.4f, 1.9f},
                            .speed = {110, 150},
                            .angle = {80, 100},
                            .size = {46, 62},
                            .spin = {-30, 30},
                            .area = {260, 30},
                            .fadeIn = 0.2f})
        .At(x, -300)
        .Into(bar.employeesVfx);
}

View ErrorHunt() {
    return Stack(New<Emitter>(ParticleStyle{.pictures = {"core/bug"},
                     .rate = 7,
                     .life = {0.9f, 1.3f},
                     .speed = {300, 520},
                     .angle = {30, 150},
                     .size = {50, 78},
                     .spin = {-240, 240},
                     .gravity = {0, -900},
                     .area = {380, 140}}),
        kit::Pill(Phrase("Progress_FixingErrors"), theme::coral, 34).At(0, -150).Animated(kit::Pulse{}));
}

// The bubble exists twice: a tappable one that starts at scale 0, and a hidden copy with a tapping
// hand over it. The first belongs to the bubble script, the second to the hand script, which is
// given a pointer to the first script here.
View IdeaBubble(CountDownTimer& bar) {
    auto& bubble = The<BubbleVFX>();
    auto& hand = The<HandClickAnim>();
    hand.bubbleVfx_script = &bubble;
    // A single "+1" goes straight up at a fixed speed and size. It does not play on being shown,
    // so it has to be started by whoever holds plusOneVfx.
    const ParticleStyle plusOne{.pictures = {"core/fx-plus-one"},
        .burst = 1,
        .speed = {150, 150},
        .angle = {90, 90},
        .size = {120, 120},
        .playOnShow = false};
    // Makes a new picture on each call, since both copies of the bubble need one of their own.
    const auto face = [] { return Picture("core/idea-bubble").Size(190).Animated(kit::Sway{8, 1.2f}); };
    return Stack(Tappable("idea", {}, face()).Scaled(0).Into(bubble.button),
        Stack(face(), kit::TappingHand()).Hidden().Into(hand.handClick_icon),
        New<Emitter>(plusOne).Into(bubble.plusOneVfx))
        .Carry(bubble)
        .Carry(hand)
        .Into(bar.prototypeBubbleVfx);
}

// The timer is carried by the board's root, which is also what its circle field holds, so showing
// or hiding the circle affects the whole board and not just the dial.
View PrototypeBoard(CountDownTimer& bar) {
    return Stack(RisingIdeas(bar, "icons/wrench", -360), RisingIdeas(bar, "core/bulb", 0),
        RisingIdeas(bar, "icons/gear", 360),
        Stack(Picture("core/blueprint").Fill(), Dial(bar, "core/dial-prototype").At(-320, 34),
            Text(Phrase("Progress_Prototyping"), boardCaption).Size(370, 76).At(-320, -174),
            GrowingBike(bar).At(180, -14), ErrorHunt().At(180, -20).Hidden().Into(bar.errorVfx))
            .Size(boardSize)
            .At(0, boardY),
        IdeaBubble(bar).At(boardSize.x / 2 + 20, boardY + boardSize.y / 2 - 110))
        .Named("prototyping")
        .Hidden()
        .Carry(bar)
        .Into(bar.circle, The<UIManager>().creatTimer);
}

// The dial stands beside the hall in the screen rather than inside it, so it can go while the hall
// stays. Its place adds boardY by hand, because the hall's own contents get that offset from the
// hall.
View ProductionDial(CountDownTimer2& bar) {
    return Stack(Dial(bar, "core/dial-production"),
        Text(Phrase("Progress_Production"), boardCaption).Size(370, 76).At(0, -192).Into(bar.productionInProgress_txt))
        .Named("production")
        .At(productionDial.x, boardY + productionDial.y)
        .Hidden()
        .Carry(bar)
        .Into(bar.circle, The<Dialogues>().produceTimer);
}

View WeldingRobot(float x, float phase) {
    auto sparks = Sparks().At(138, -4);
    // The emitter's address is taken before the emitter is moved into the arm below. The pointer
    // stays good because the arm, on which this animation runs, becomes the emitter's parent.
    auto arm = Stack(Picture("core/robot-arm").Size(300))
                   .At(0, 80)
                   .Animated([phase, tip = sparks.Get()](Node& node, float time) {
                       const float swing = std::sin(time * 2.4f + phase);
                       node.SetRotation(12 + 14 * swing);
                       // The arm swings between -2 and 26 degrees and sparks only near the low
                       // end, under 12 - 14 x 0.4 = 6.4 degrees. This overrides the rate set in
                       // Sparks on every frame.
                       tip->Style().rate = swing < -0.4f ? 90 : 0;
                   });
    return Stack(Picture("core/robot-base").Size(100, 200), arm.With(std::move(sparks))).At(x, -20);
}

/// The player's own model rides from one machine to the other, as fast as the bar runs. The hall outlasts the dial,
/// which leaves a tick behind.
View ProductionHall(CountDownTimer2& bar) {
    constexpr int bikeCount = 3;
    // The lap is longer than the belt, so a bike jumps from +405 to -405 near the clipped ends. At
    // +405 a bike 250 wide still reaches in to 280, but the machine at 350 covers 265 to 435 and
    // hides that rest. Shrinking the machines or the lap would bring the jump into view.
    constexpr float beltLength = 700, lap = 810, lapsPerBatch = 12;
    const auto riding = [&bar](int index) {
        return CurrentBike().Size(250, 155).At(0, 18).Animated([&bar, index](Node& bike, float) {
            // The bikes are a third of a lap apart. At progress 0.5, bike 1 has 6 + 0.333 laps
            // behind it and stands at (0.333 - 0.5) x 810 = -135. Without the cast, the integer
            // division would give 0 for all three and stack them on one spot.
            const float laps = bar.progress * lapsPerBatch + static_cast<float>(index) / bikeCount;
            bike.SetX((std::fmod(laps, 1.0f) - 0.5f) * lap);
        });
    };
    auto belt = Stack(Picture("core/conveyor").Size(1000, 120).At(0, -110), Each(bikeCount, riding));
    auto line = Stack(WeldingRobot(-220, 0), WeldingRobot(40, 2), belt.Size(beltLength, 340).Clipped(),
        Picture("core/machine-in").Size(170, 289).At(-350, -24),
        Picture("core/machine-out").Size(170, 289).At(350, -24));
    // The tick lies at the same spot as the dial and is 10 smaller, so the dial covers it until it
    // is hidden.
    auto tick = Picture("core/dial-done").Size(dialSide - 10).At(productionDial.x, productionDial.y);
    return Stack(Picture("core/hall").Fill(), std::move(tick), line.At(190, -16))
        .Named("line")
        .Size(1320, 460)
        .At(0, boardY)
        .Hidden()
        .Into(bar.productionAnim, The<UIManager>().productionAnim);
}

}  // namespace

View ProgressScreens() {
    auto& prototype = The<CountDownTimer>();
    auto& production = The<CountDownTimer2>();
    // The hall comes before the dial so that the dial is drawn over the tick. The rating badge
    // sits in a wrapper held by employeesRating, and so shows only while both the badge and the
    // wrapper are visible.
    return Screen("progress", ProductionHall(production), ProductionDial(production), PrototypeBoard(prototype),
        FactorGauges(prototype), Stack(RatingBadge(prototype)).Fill().Into(production.employeesRating),
        InOfficeSlot(OfficeSlot::Finance, FinanceButton(prototype, production)),
        SpeedUpButtonView("speed-up-prototype", prototype, [&] { prototype.SpeedUpProcessOn(); }),
        SpeedUpButtonView("speed-up-production", production, [&] { production.ProducingSpeedUpProcessOn(); }));
}

}  // namespace wm
