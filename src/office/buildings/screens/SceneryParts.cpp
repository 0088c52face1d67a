/*
 * Builds the pieces of the backdrops as views placed in sheet coordinates, which one helper turns
 * into positions about the sheet's centre. Still pictures are only sized and placed; moving ones
 * carry a function of time that sets their position, rotation or opacity. Figures are put together
 * around an origin in their own units, so that one scale and facing apply to body, arm and sparks
 * alike. The figures that work also enter their emitters, node or animator in the caller's
 * Workforce, which must be there before they are built.
 */
#include "office/buildings/screens/SceneryParts.h"

#include <cmath>

#include "core/effects/BgAnimation.h"
#include "kit/Kit.h"
#include "platform/draw/Art.h"
#include "platform/scene/Animator.h"

namespace wm::scenery {
namespace {

constexpr float upperArmLength = 120, forearmLength = 130;

std::string PictureName(std::string_view name) { return "scenery/" + std::string(name); }
Vec2 SizeOf(std::string_view name) { return Art::Named(PictureName(name)).Size(); }
// Sheet places count from the top left with y downward; the result counts from the centre with y
// upward. On the 1600 by 720 sheet (0, 0) becomes (-800, 360).
Vec2 OnSheet(Vec2 place) { return {place.x - sheetSize.x / 2, sheetSize.y / 2 - place.y}; }

ViewOf<Image> Piece(std::string_view name, float scale = 1) {
    return Picture(PictureName(name)).Size(SizeOf(name) * scale);
}

View At(Vec2 place, View view) { return view.At(OnSheet(place).x, OnSheet(place).y); }

/// A point that its children are placed around, in the units of a figure's own drawing.
View Origin(Vec2 place, float scale, float facing) { return At(place, Stack().Size(0).Scaled(scale * facing, scale)); }

ParticleStyle Sparks() {
    return {.colors = {color::white, theme::volt.light, theme::volt.base},
        .endTint = theme::warn,
        .life = {0.25f, 0.6f},
        .speed = {110, 330},
        .size = {7, 13},
        .endSize = 0.4f,
        .gravity = {0, -620},

        .streaks = true};
}

/// A stream of sparks, with the arc's blue flicker while it plays.
ViewOf<Emitter> WeldingSparks() {
    ParticleStyle style = Sparks();
    style.rate = 70;
    auto sparks = New<Emitter>(style);
    // The glow hangs on the emitter and so follows the torch when Robot moves it. Its opacity
    // swings between 0.4 and 1 while the sparks play.
    return sparks.With(kit::Glow(Rgb(0xBFE6FF), {130, 130}).Animated([torch = sparks.Get()](Node& arc, float time) {
        arc.SetOpacity(torch->IsPlaying() ? 0.7f + 0.3f * std::sin(time * 47) : 0);
    }));
}

ViewOf<Emitter> HammerSparks() {
    ParticleStyle style = Sparks();
    style.burst = 14;
    style.duration = 0.1f;
    style.angle = {10, 170};
    // Nothing plays on showing, because these sparks belong to a hammer blow.
    style.playOnShow = false;
    return New<Emitter>(style);
}

/// A slow lift and a quick blow, which lands as the clip ends.
float HammerAngle(float time) {
    // Time is a share of the clip, from 0 to 1. At 0.4 the arm is half lifted, at 37.5 degrees; at
    // 0.8 it reaches 75; at 0.9 the quadratic ease has taken off a quarter, leaving 56.25; at 1 it
    // is back at 0.
    constexpr float lifted = 75, liftShare = 0.8f;
    if (time < liftShare) return lifted * Eased(Ease::InOutSine, time / liftShare);
    return lifted * (1 - Eased(Ease::InQuad, (time - liftShare) / (1 - liftShare)));
}

}  // namespace

// Pieces are placed by their centre, so half the picture's size is added to the corner.
View Layer(std::string_view name, Vec2 corner) { return Prop(name, corner + SizeOf(name) / 2); }

View Prop(std::string_view name, Vec2 centre, float scale) { return At(centre, Piece(name, scale)); }

View Rotor(std::string_view name, Vec2 centre, float scale, float degreesPerSecond) {
    return Prop(name, centre, scale).Animated(kit::Spin{degreesPerSecond});
}

// Dividing by the scale makes small turbines turn faster: 80 degrees a second at scale 0.5, but 20
// at scale 2. The scale must not be 0.
View Turbine(Vec2 hub, float scale) { return Rotor("turbine-blades", hub, scale, -40 / scale); }

View Shimmer(Vec2 centre, Vec2 size, Color color, float period) {
    return At(centre, kit::Glow(color, size)).Animated([period](Node& light, float time) {
        light.SetOpacity(0.3f + 0.25f * std::sin(2 * pi * time / period));
    });
}

View Passing(const Traffic& traffic) {
    const float span = traffic.right - traffic.left;
    return Stack(Each(traffic.count, [&](int index) {
        // With 3 variants, index 4 takes "-1". Without variants the bare name is used, which also
        // avoids a remainder by zero.
        const std::string name =
            traffic.name + (traffic.variants ? "-" + std::to_string(index % traffic.variants) : "");
        // The given y is the lower edge, and y grows downward here, so the centre lies half the
        // drawn height less.
        const float y = traffic.y - SizeOf(name).y * traffic.scale / 2;
        // Starting points are spread evenly. With two items on the default span of 1900 they are
        // 332.5 and 1282.5.
        const float lead = span * (static_cast<float>(index) + 0.35f) / static_cast<float>(traffic.count);
        return Piece(name, traffic.scale)
            .Scaled(std::copysign(1.0f, traffic.speed), 1)
            .Animated([traffic, span, y, lead](Node& node, float time) {
                // The remainder sends an item back to its starting edge after a full crossing.
                // Edges beyond the sheet hide that jump, and `right` must differ from `left`.
                const float travelled = std::fmod(lead + time * std::abs(traffic.speed), span);
                const float x = traffic.speed > 0 ? traffic.left + travelled : traffic.right - travelled;
                node.SetPosition(OnSheet({x, y + traffic.bob * std::sin(lead + time * 2)}));
            });
    }));
}

View Clouds(float y, float scale, float left, float right) {
    // One cloud, and another for each full 700 of width: the default 1900 gives 3 in each of the
    // two layers.
    const int count = 1 + static_cast<int>((right - left) / 700);
    return Stack(Passing({.name = "cloud",
                     .count = count,
                     .y = y + 50 * scale,
                     .scale = scale * 0.6f,
                     .speed = -4,
                     .left = left,
                     .right = right}),
        Passing({.name = "cloud", .count = count, .y = y, .scale = scale, .speed = 7, .left = left, .right = right}));
}

View Robot(Workforce& crew, std::string_view paint, Vec2 shoulder, float scale, float facing) {
    const std::string name = "robot-" + std::string(paint);
    auto upperArm = Piece(name + "-upper");
    auto forearm = Piece(name + "-fore");
    auto sparks = WeldingSparks().Into(crew.welders);
    // The shoulder's x serves as the phase, so robots at different places move out of step.
    auto pose = [upper = upperArm.Get(), fore = forearm.Get(), torch = sparks.Get(), phase = shoulder.x](
                    Node&, float time) {
        const float lift = 68 + 9 * std::sin(phase + time * 1.3f);
        const float reach = -70 + 12 * std::sin(phase + time * 2.1f);
        // Both arm pieces are children of the same origin, so the forearm's angle is not relative
        // to the upper arm. The elbow and then the torch must be worked out again whenever the
        // angles change, or the arm would come apart.
        const Vec2 elbow = Direction(lift) * upperArmLength;
        upper->SetRotation(lift);
        fore->SetRotation(reach);
        fore->SetPosition(elbow);
        torch->SetPosition(elbow + Direction(reach) * forearmLength);
    };
    return Origin(shoulder, scale, facing).With(upperArm, forearm, sparks).Animated(pose);
}

View Welder(Workforce& crew, Vec2 feet, float scale, float facing) {
    return Origin(feet, scale, facing)
        .With(Piece("welder").At(20, 126), WeldingSparks().At(104, 150).Into(crew.welders));
}

View Mechanic(Workforce& crew, Vec2 anvil, float scale) {
    // Distance from the man to the anvil in his own units. With the anvil at x 400 and scale 0.5
    // he stands at 351, and the sparks at 98 land on 351 + 49 = 400.
    constexpr float reach = 98;
    auto arm = Piece("mechanic-arm").At(0, 172);
    auto& blow = Make<HummerHitSparks>();
    auto& swing = Make<Animator>().Define({
        .name = "Active",
        .seconds = 1.3f,
        .pose = [arm = arm.Get()](float time) { arm->SetRotation(HammerAngle(time)); },
        .onEnd = [&blow] { blow.HummerHit(); },
    });
    swing.SetFlag("Active", true);
    crew.hammer = &swing;
    return Origin({anvil.x - reach * scale, anvil.y}, scale, 1)
        .With(Piece("mechanic").At(0, 126), arm, HammerSparks().At(reach, 102).Into(blow.vfxHummer, crew.hammerSparks))
        .Carry(swing)
        .Carry(blow)
        .Into(crew.mechanic);
}

}  // namespace wm::scenery
