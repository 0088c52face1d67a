// The coast with its spaceport, the machines that work there, and the sky that a rocket climbs through.
#include <cmath>

#include "expansion/lab/RocketLabManager.h"
#include "expansion/screens/RocketEffects.h"
#include "expansion/screens/RocketViews.h"
#include "expansion/spaceport/Ascent.h"
#include "platform/draw/Painter.h"
#include "platform/scene/Animator.h"

namespace wm {
namespace {

// The scenery is laid out on this sheet around its middle, with y upwards: x runs from -1200 to
// 1200 and y from -540 to 540. ScaledToCover fits it to the screen at the end.
constexpr Vec2 sheet{2400, 1080};
/// The backdrops overhang the sheet, so that shaking shows no edge.
constexpr Vec2 overhang{60, 60};
// This leaves 100 units of land between the foot of the rocket and the sheet's lower edge at -540.
constexpr float groundLevel = -440;

// Measured from the ground under the rocket.
constexpr Vec2 siteSize{1000, 860}, craneSize{500, 860};
// `siteMiddle` is 10 less than half the site's height, so the picture reaches 10 below the ground.
// `hookReach` is the distance from the middle of the crane picture to its hook, and both cranes
// use it to put the hook, not the picture, where it is needed.
constexpr float siteMiddle = 420, deckHeight = 70, jibHeight = 738, hookReach = 190;

// `place` is the middle of the cloud at climb 0. The height follows from the width, so 420 wide
// gives 157.5 high.
struct Cloud {
    Vec2 place;
    float width;
};

/// The first few hang over the coast; the rest wait above it.
constexpr Cloud farClouds[] = {{{-760, 250}, 420}, {{-280, 90}, 260}, {{520, 300}, 360}, {{900, 40}, 280},
    {{-520, 800}, 460}, {{420, 1000}, 520}, {{-150, 1350}, 380}, {{800, 1500}, 460}, {{-800, 1650}, 560},
    {{250, 1900}, 420}, {{-420, 2150}, 340}};
// With a parallax of 1.1 the first of these, whose lower edge is at about 1531, reaches the
// sheet's top at 540 after a climb of about 900.
constexpr Cloud nearClouds[] = {{{-420, 1700}, 900}, {{520, 2500}, 1000}, {{-200, 3400}, 1100}};

template <std::size_t count>
View Clouds(const Cloud (&clouds)[count], const Ascent& ascent, float parallax, float opacity) {
    // The layer sinks by the climb times `parallax`. At 0.55 the far clouds lag behind the ground,
    // and at 1.1 the near ones overtake it, which gives depth. The drift periods differ, 40, 47,
    // 54 and so on, so the clouds do not move as one.
    return Spot(Each(count, [&](int index) {
        const Cloud& cloud = clouds[index];
        return Picture("expansion/cloud-" + std::to_string(index % 2))
            .Size(cloud.width, cloud.width * 0.375f)
            .At(cloud.place.x, cloud.place.y)
            .Faded(opacity)
            .Animated(kit::Bob{.height = 60, .period = 40 + 7.0f * index, .direction = {1, 0}});
    })).Animated([&ascent, parallax](Node& layer, float) { layer.SetY(-ascent.Climb() * parallax); });
}

void PaintCable(Painter& painter, Vec2 from, Vec2 to) {
    painter.Line(from, to, 4, theme::navy);
    painter.FillCircle(to, 9, theme::volt.base);
}

View BuildingCrane(RocketLabManager& rockets) {
    // The cradle picture is 106 high, so its upper edge is 53 above its middle. Ending the cable
    // at 46 puts the hook 7 inside the picture.
    constexpr float hookX = 160, lowest = 110, cradleTop = 46;
    View cradle = Picture("expansion/cradle")
                      .Size(140, 106)
                      .With(Spot(WeldingSparks().At(66, 6).Into(rockets.spaceport.vfxLulkaZvarka1),
                          WeldingSparks().At(-20, -50).Into(rockets.spaceport.vfxLulkaZvarka2))
                                .Hidden()
                                .Into(rockets.spaceport.cradleSparks))
                      .Into(rockets.spaceport.starBase_lulka);
    auto cable = [&rockets](Painter& painter, const Rect&) {
        // The cradle's y counts from `lowest`, so the cable gets shorter as it rises: at y 0 it
        // ends at 110 + 46 = 156, at y 300 it ends at 456.
        PaintCable(
            painter, {hookX, jibHeight}, {hookX, lowest + rockets.spaceport.starBase_lulka->Position().y + cradleTop});
    };
    return Spot(Picture("expansion/crane").Size(craneSize).At(hookX - hookReach, siteMiddle - 8),
        New<Drawing>(cable).Size(0), Spot(std::move(cradle)).At(hookX + 16, lowest))
        .At(rockets.spaceport.craneAway, 0)
        .Hidden()
        .Into(rockets.spaceport.starBaseCrane);
}

/// It rolls along so that its hook stays above the sling, and so stands the rocket up.
View PadCrane(RocketLabManager& rockets) {
    constexpr float slingFromTail = 430;
    // The rocket turns about its tail, and this finds the point 430 along its axis. When it lies
    // flat, nose to the right, the point is 430 to the right of the tail; when it stands, the
    // point is straight above. The crane therefore rolls from x = 430 to 0.
    auto sling = [&rockets] {
        return Vec2{0, Ascent::standingHeight + rockets.launch.fullRocket->Position().y} +
            Direction(rockets.launch.fullRocket->Rotation()) * slingFromTail;
    };
    auto cable = [&rockets, sling](Painter& painter, const Rect&) {
        // Rolling `padCrane` aside lifts the hook off the sling. At x 0 it hangs 44 above the
        // sling, at 60 it is halfway up, and from 120 on it stays at 738 - 70 = 668.
        const float raised = Clamp01(rockets.launch.padCrane->Position().x / 120);
        PaintCable(painter, {0, jibHeight - 20}, {0, Lerp(sling().y + 44, jibHeight - 70, raised)});
    };
    // The inner Spot follows the sling at each step, so x has to be changed on the outer one,
    // `padCrane`, to drive the crane in or out. The picture is mirrored, which is why it is
    // shifted by +hookReach.
    return Spot(Spot(Picture("expansion/crane").Size(craneSize).Scaled(-1, 1).At(hookReach, siteMiddle - 20),
                    New<Drawing>(cable).Size(0))
                    .Animated([sling](Node& crane, float) { crane.SetX(sling().x); }))
        .Hidden()
        .Into(rockets.launch.padCrane);
}

View Transport(RocketLabManager& rockets) {
    return Spot(Picture("expansion/transporter")
                    .Size(620, 110)
                    .At(225, 8)
                    .With(kit::Glow(theme::warn, {90, 90}).At(-255, 50).Into(rockets.launch.transportLights[0]),
                        kit::Glow(theme::coral.base, {80, 80}).At(304, -6).Into(rockets.launch.transportLights[1])))
        .Hidden()
        .Into(rockets.launch.rocketTransport);
}

View LaunchRocket(RocketLabManager& rockets, Ascent& ascent) {
    auto& drawing = Make<DrawMyRocket>();
    rockets.launch.drawMyLaunchRocket = ascent.drawing = &drawing;
    // This has to come before the Add calls below, since it fills the handles of the stages that
    // the effects are attached to.
    View figure = RocketDrawing(drawing, "type", typeLength);

    // While the rocket is low, the pad cuts its flame short.
    auto clearPad = [&rockets](Node& flame, float) {
        // The figure is drawn along x, so the x scale is the flame's length. On the pad 90 / 480
        // is raised to 0.2, and the full length is reached 390 above the standing height.
        flame.SetScale({Clamp((rockets.launch.rocket->Position().y - Ascent::standingHeight + 90) / 480, 0.2f, 1), 1});
    };
    auto ventWhenFuelled = [&rockets](Node& vents, float) { vents.Child(0).SetVisible(rockets.launch.IsVenting()); };
    // The effects are pinned to the tail end of the stage, so they follow it when it is stretched
    // or drops away. `startFire_vfx` and `boosterFlame` are the same node, and a change through
    // one shows in the other.
    drawing.firstStage->Add(Spot(ExhaustTrail().At(-200, 0).Hidden().Into(ascent.exhaustTrail),
        Spot(Plume("expansion/flame", 680, theme::warn))
            .Animated(clearPad)
            .Hidden()
            .Into(rockets.launch.startFire_vfx, ascent.boosterFlame))
                                .Pin(anchor::left, anchor::centre, {6, 0}));
    drawing.firstStage->Add(FaultSmoke().At(-120, 50).Hidden().Into(ascent.faultSmoke));
    drawing.secondStage->Add(
        Spot(Spot(Venting().At(40, 66), Venting().At(-200, 66)).Hidden()).Animated(ventWhenFuelled));
    // The nozzle is not hidden here: Ascent::Stage holds its opacity at 0 until shortly after the
    // separation. It comes after the flame, so it covers the flame's root.
    drawing.secondStage->Add(
        Spot(Plume("expansion/flame-vacuum", 460, theme::blue.base).At(-56, 0).Hidden().Into(ascent.upperFlame),
            Picture("expansion/rocket-nozzle").Size(66, 84).At(-30, 0).Into(ascent.upperNozzle),
            StagingPuff().Hidden().Into(ascent.stagingPuff))
            .Pin(anchor::left, anchor::centre));
    // The satellite belongs to the second stage, not to the nose, so it stays when the nose swings
    // away. The figure draws the nose later, which covers it until then.
    drawing.secondStage->Add(
        Spot(Picture("expansion/satellite").Size(380, 163).Rotated(-90).Hidden().Into(ascent.satellite))
            .Pin(anchor::right, anchor::centre, {60, 0}));
    drawing.payload->Add(VapourCone().At(100, 0).Hidden().Into(ascent.vapourCone));

    // Shifting the figure by half its length puts the tail at the origin of `fullRocket`, which
    // makes the tail the point it turns about. Ascent moves the outer `rocket`, so the flight does
    // not disturb the turn of `fullRocket`.
    return Spot(Spot(Spot(std::move(figure)).At(typeLength / 2, 0)).Into(rockets.launch.fullRocket))
        .Hidden()
        .Into(rockets.launch.rocket, ascent.rocket);
}

View Site(RocketLabManager& rockets) {
    // The faint plan takes over the picture of the site under construction and vanishes once its
    // fill reaches 1.
    auto planWhileBuilding = [&rockets](Image& plan, float) {
        if (plan.PictureName() != rockets.spaceport.starBase_img->PictureName())
            plan.SetPicture(rockets.spaceport.starBase_img->PictureName());
        plan.SetOpacity(rockets.spaceport.starBase_img->GetFill() < 1 ? 0.22f : 0);
    };
    return Spot(Picture({}, {.tint = theme::blue.lip}).Size(siteSize).Faded(0).Animated(planWhileBuilding),
        Picture({}, {.sweep = Sweep::Upward})
            .Size(siteSize)
            .With(Picture("expansion/flag").Size(96, 190).At(-210, -326).Hidden().Into(rockets.spaceport.starBaseFlag))
            .Into(rockets.spaceport.starBase_img))
        .At(0, siteMiddle);
}

View Pad(RocketLabManager& rockets, Ascent& ascent) {
    // The pad burns for as long as the flame reaches it.
    auto dieDown = [&rockets](Node& fire, float) {
        // The fire's opacity is down to 1 when the rocket is 156 above its standing height, and to
        // 0 at 416.
        fire.SetOpacity(1.6f - (rockets.launch.rocket->Position().y - Ascent::standingHeight) / 260);
    };
    // The order is from back to front: the site and machines, then the rocket, then smoke, fire
    // and explosion over it. The origin is the ground under the rocket. Ascent::Fly allows for
    // this node's scale.
    return Spot(
        kit::Glow(color::white.WithAlpha(0.7f), {620, 1100}).At(0, 430).Faded(0.3f).Into(rockets.launch.starBaseLight),
        Site(rockets),
        kit::Glow(theme::loss, {120, 120})
            .With(kit::Glow(theme::coral.light, {40, 40}))
            .At(165, 834)
            .Hidden()
            .Into(rockets.spaceport.starBase_redLight),
        kit::Glow(theme::volt.light.WithAlpha(0.6f), {300, 120})
            .At(0, deckHeight + 30)
            .Into(rockets.launch.lightYellow),
        BuildingCrane(rockets), PadCrane(rockets), Transport(rockets),
        kit::Glow(theme::warn.WithAlpha(0.7f), {1700, 760}).At(0, deckHeight).Faded(0).Into(rockets.launch.padGlow),
        LaunchRocket(rockets, ascent), PadSmoke().At(0, 40).Hidden().Into(rockets.launch.padSmoke),
        PadFire().At(0, deckHeight).Animated(dieDown).Hidden().Into(rockets.launch.padFire),
        Explosion().Hidden().Into(rockets.launch.rocketExplosion))
        .At(0, groundLevel)
        .Into(rockets.spaceport.starBase, ascent.pad);
}

View Ground(RocketLabManager& rockets, Ascent& ascent) {
    // The middle comes to (480 - 1080 - 60) / 2 = -330, so the coast ends at -570, level with the
    // lower edge of the overhanging backdrops.
    constexpr float coastHeight = 480;
    return Spot(Picture("expansion/coast", {.fit = Fit::Stretch})
                    .Size(sheet.x + overhang.x, coastHeight)
                    .At(0, (coastHeight - sheet.y - overhang.y) / 2),
        Picture("expansion/plot").Size(900, 300).At(0, groundLevel + 125).Animated([&rockets](Node& plot, float) {
            // The bare plot gives way as soon as the spaceport itself is visible.
            plot.SetOpacity(rockets.spaceport.starBase->IsVisible() ? 0 : 1);
        }),
        Pad(rockets, ascent))
        .Into(ascent.ground);
}

// Whole numbers of turns, 7 across and 11 up and down, bring the view back to its place at the end
// of each run, so a repeat does not jump. "Boom" makes seven times as many and dies away: its
// reach of 28 is down to about 0.44 halfway. It must stay under 30, the overhang on each side.
Animator& Shaker(Node& view) {
    auto tremble = [&view](float turns, float reach) {
        view.SetPosition(Vec2{std::sin(turns * 2 * pi * 7), std::sin(turns * 2 * pi * 11)} * reach);
    };
    return Make<Animator>()
        .Define({"isShaking", 0.6f, [tremble](float t) { tremble(t, 4); }})
        .Define({"Boom", 5.5f, [tremble](float t) { tremble(t * 7, 28 * std::pow(1 - t, 6.0f)); }});
}

}  // namespace

View SpaceportScenery(RocketLabManager& rockets) {
    auto& ascent = Make<Ascent>();
    rockets.launch.ascent = &ascent;
    // The blue is half there at a climb of 550 and complete at 1100.
    auto deepen = [&ascent](Node& air, float) { air.SetOpacity(ascent.Climb() / 1100); };
    // The layers run from the farthest to the nearest. The earth's own y starts at -460, its full
    // height, which puts its upper edge at -570, just out of sight; Ascent::SetClimb raises it
    // within the Spot around it.
    View world = Spot(Picture("expansion/sky", {.fit = Fit::Stretch}).Size(sheet + overhang),
        Panel({.color = Rgb(0x1B3FAE), .bottom = Rgb(0x7CC4F7)}).Size(sheet + overhang).Faded(0).Animated(deepen),
        Picture("expansion/space", {.fit = Fit::Stretch}).Size(sheet + overhang).Faded(0).Into(ascent.space),
        Spot(Picture("expansion/earth", {.fit = Fit::Stretch})
                 .Size(sheet.x + overhang.x, 460)
                 .At(0, -460)
                 .Into(ascent.earth))
            .At(0, -340),
        Clouds(farClouds, ascent, 0.55f, 0.9f), Ground(rockets, ascent), Clouds(nearClouds, ascent, 1.1f, 0.85f));
    // The shaker moves the world inside the scaled view, so it does not disturb the position of
    // `rocketMainPanel_bg`.
    rockets.launch.launchShakeUI_anim = &Shaker(*world.Get());
    return ScaledToCover(sheet, world.Carry(ascent).Carry(*rockets.launch.launchShakeUI_anim))
        .Into(rockets.spaceport.rocketMainPanel_bg);
}

}  // namespace wm
