/*
 * Draws the rocket as nested pictures and makes the gauges, notices and backdrops that go with it.
 * RocketFigure builds the parts and stores their handles in the caller's RocketLayers through
 * Into. Join then reads the parts' scales and spaces them along x, once while building and again
 * at each animation step, so stretching one part moves its neighbours. The part pictures start
 * empty and get their images later through the handles; blueprints and highlights copy the state
 * of their part as they are animated.
 */
#include "expansion/screens/RocketViews.h"

#include "expansion/rockets/AvatarSprites.h"

namespace wm {
namespace {

constexpr float hullHeight = 140;
// Join uses the width as well: half of it less finRoot, 122 - 50 = 72, is how far the wings'
// middle lies ahead of the mount at scale 1, which leaves their rear edge 50 behind the mount.
constexpr Vec2 wingsSize{244, 330};
/// Where the fins' trailing edge meets the hull, measured on the first stage and on the wings.
constexpr float finMount = 62, finRoot = 50;

/// Makes a layer appear along with the part that it lies on.
void FollowFill(Image& layer, float) { layer.SetFill(static_cast<Graphic*>(layer.Parent())->GetFill()); }

// Add the overlay directly to a Graphic: FollowFill casts its parent without checking the type.
ViewOf<Image> Overlay(Field<Image>& field) { return Picture().Fill().Animated(FollowFill).Into(field); }

/// The part over its blueprint, which shows for as long as the part is not fully built.
View OverBlueprint(ViewOf<Image> part) {
    // The size and the pointer are taken from `part` here, because the last line moves it away.
    View blueprint = Picture({}, {.tint = theme::blue.light})
                         .Size(part->GetPlacement().size)
                         .Faded(0)
                         .Animated([part = part.Get()](Image& image, float) {
                             // A part at fill 0.6 shows its blueprint, one at fill 1 does not, and
                             // neither does a hidden part.
                             const bool isUnfinished = part->IsVisible() && part->GetFill() < 1;
                             // The part's picture can change after building, so the name is
                             // compared at each step and set again when it differs.
                             if (isUnfinished && image.PictureName() != part->PictureName())
                                 image.SetPicture(part->PictureName());
                             image.SetOpacity(isUnfinished ? 0.45f : 0);
                             image.SetScale(part->Scale());
                         });
    return Spot(std::move(blueprint), std::move(part));
}

ViewOf<Label> Lettering(float size, Vec2 room) { return Text({}, text::value.Sized(size).Lettering()).Size(room); }

/// Lays the parts end to end, as they are stretched now.
void Join(const RocketLayers& layers) {
    const float stretch = layers.firstStage->Scale().x;
    const float first = firstStageLength * stretch, second = secondStageLength * layers.secondStage->Scale().x,
                payload = payloadLength * layers.payload->Scale().x;
    // Centres the rocket on its spot. With lengths of 300, 200 and 100 the tail is at -300 and the
    // first stage's middle at -150.
    const float tail = -(first + second + payload) / 2;
    layers.booster->Parent()->SetX(tail + first / 2);
    // The wings lie inside the booster, whose origin is the hull's middle, so the distance counts
    // from the hull's tail at -first / 2.
    layers.wings->Parent()->SetX(
        finMount * stretch - first / 2 + (wingsSize.x / 2 - finRoot) * layers.wings->Scale().x);
    // The 1 here and the 2 for the nose pull each part one unit over the part behind it, so that
    // no gap shows at the joint.
    layers.secondStage->Parent()->SetX(tail + first + second / 2 - 1);
    layers.nose->Parent()->SetX(tail + first + second + payload / 2 - 2);
}

}  // namespace

View RocketFigure(RocketLayers& layers) {
    View booster = Spot(OverBlueprint(Picture().Size(wingsSize).With(Overlay(layers.wings_light)).Into(layers.wings)),
        OverBlueprint(Picture()
                          .Size(firstStageLength, hullHeight)
                          .With(Overlay(layers.skeen), Overlay(layers.firstStage_light),
                              Lettering(58, {270, 72}).At(48, 0).Into(layers.font))
                          .Into(layers.firstStage)));
    View upper = OverBlueprint(
        Picture()
            .Size(secondStageLength, hullHeight)
            .With(Overlay(layers.secondStage_light), Lettering(34, {188, 60}).At(-4, 0).Into(layers.font2))
            .Into(layers.secondStage));
    View nose = Spot(
        OverBlueprint(Picture().Size(payloadLength, 170).With(Overlay(layers.payload_light)).Into(layers.payload)));
    // Booster and nose get a second Spot because Join moves their parents. That leaves their own
    // positions free for Ascent::Stage, and without it the parent would be the whole figure.
    View figure = Spot(Spot(booster.Into(layers.booster)), std::move(upper), Spot(nose.Into(layers.nose)));
    Join(layers);
    return figure.Into(layers.figure).Animated([layers](Node&, float) { Join(layers); });
}

View RocketDrawing(DrawMyRocket& drawing, std::string section, float length) {
    drawing.rocketSection = std::move(section);
    return RocketFigure(drawing).Scaled(length / rocketLength).Carry(drawing);
}

ViewOf<Image> PartPicture(std::string_view hull, std::string_view light) {
    return Picture(hull).Fill().With(Picture(light).Fill());
}

View GaugeRow(std::string name, const Words& caption, const Ramp& ramp, Gauge& gauge, const Slot<Label>& captionSlot) {
    constexpr float thickness = 21;
    // The value bar has a clear ground and lies over the preview bar, so the preview shows where
    // it reaches past the value.
    return Column({.gap = 6},
        Row({.gap = theme::smallGap}, Text(caption, text::captionOnDark.Left().Lines(1)).Grow().Into(captionSlot),
            Text(Into(gauge.label), text::valueOnDark.Sized(30).Right()).Named(std::move(name))),
        Stack(kit::Bar({Rgb(0x3E7A45), Rgb(0x2C6234), {}}, theme::night, thickness).Into(gauge.preview),
            kit::Bar(ramp, color::clear, thickness).Into(gauge.value))
            .Do([&](Node&) { gauge.preview->SetFill(0); }));
}

View FigureRows(FigureGauges& gauges) {
    return Column({.gap = theme::gap},
        GaugeRow("payload", Phrase("Rocket_Payload"), theme::coral, gauges.sliderCarrying),
        GaugeRow("altitude", Phrase("Rocket_Altitude"), theme::blue, gauges.sliderAltitude),
        GaugeRow("flights", Phrase("Rocket_Flights"), theme::violet, gauges.sliderReusability));
}

View NoticeBox(std::string name, View picture, const Words& words, const Ramp& ramp) {
    const BoxStyle style{.color = ramp.base,
        .bottom = ramp.lip,
        .radius = theme::panelRadius,
        .border = 6,
        .borderColor = color::white,
        .shadow = true};
    // The box starts hidden and at scale 0, so whoever shows it has to undo both.
    return Panel(style,
        Row({.gap = theme::gap, .padding = {theme::largeGap, theme::gap}}, std::move(picture),
            Text(words, text::headingOnDark.Sized(46).Shadowed(ramp.lip)).Named("text").Grow())
            .FillWidth())
        .Named(std::move(name))
        .Width(900)
        .Readable()
        .Scaled(0)
        .Hidden();
}

ViewOf<Button> DarkBackdrop(std::string name, Action onTap) {
    return Catcher(std::move(name), std::move(onTap))
        .With(Panel({.color = theme::ink.WithAlpha(0.74f)}).Fill())
        .Hidden();
}

View UnderTopBar(std::string name, View window) {
    return Screen(std::move(name), std::move(window)).Padding({0, theme::topBarHeight, 0, 0});
}

}  // namespace wm
