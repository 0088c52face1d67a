/*
 * Paints the menu's backdrop on a fixed sheet measured from its centre, then scales it to cover
 * the screen. Small builders make the clouds, birds, turbines and land, and the last function lays
 * them from the sky forward to the bike. The drifting parts work out their place from the time
 * they are handed, so they keep no state between frames.
 */
#include <cmath>
#include <string_view>

#include "core/screens/CoreViews.h"
#include "design/bike/BikeView.h"
#include "expansion/screens/RocketIntro.h"
#include "kit/Kit.h"
#include "platform/draw/Art.h"

namespace wm {
namespace {

constexpr Vec2 sheet{2400, 1080};

/// Crosses the sky from left to right, and comes round again.
View Drifting(View thing, Vec2 start, float speed) {
    return thing.At(start.x, start.y).Animated([start, speed](Node& node, float time) {
        constexpr float lap = sheet.x + 500;
        // Half a lap is added before the remainder and taken off after it, which keeps x between
        // -1450 and 1450. The sheet ends at 1200, so even the widest cloud, 340, jumps back out of
        // sight. A start left of -1450 would hand fmod a negative number and break that range.
        node.SetX(std::fmod(start.x + lap / 2 + speed * time, lap) - lap / 2);
    });
}

/// The land and the roadside are stored without the empty sky above them, so they stand on the sheet's lower edge.
View Grounded(std::string_view name) {
    const Vec2 natural = Art::Named(name).Size();
    const float height = natural.y * sheet.x / natural.x;
    // A height of 540 gives y = -270, so the picture spans -540 to 0.
    return Picture(name).Size(sheet.x, height).At(0, (height - sheet.y) / 2);
}

View Cloud(Vec2 start, float width) { return Drifting(Picture("core/cloud").Width(width), start, width / 24); }

View Bird(Vec2 start, float phase) {
    return Drifting(Picture("core/bird").Width(44), start, 46).Animated([phase](Node& bird, float time) {
        // The scale runs from -0.3 to 1, so the wings briefly turn over; the phase keeps the birds
        // out of step.
        bird.SetScale({1, 0.35f + 0.65f * std::sin(time * 6 + phase)});
    });
}

View Turbine(Vec2 foot, float height, float degreesPerSecond) {
    // The stack is centred half a height above the foot, so the mast stands on it.
    return Stack(Picture("core/turbine-mast").Height(height),
        Picture("core/turbine-rotor").Size(height).At(0, height * 0.48f).Animated(kit::Spin{degreesPerSecond}))
        .At(foot.x, foot.y + height / 2);
}

View ChargingBike() {
    const ParticleStyle charge{.pictures = {"core/fx-sparkle"},
        .colors = {theme::volt.light, theme::teal.light, color::white},
        .rate = 5,
        .life = {1, 1.8f},
        .speed = {30, 70},
        .angle = {70, 110},
        .size = {22, 48},
        .area = {200, 120},
        .fadeIn = 0.3f};
    return Stack(kit::Glow(theme::night.WithAlpha(0.7f), {820, 70}).At(0, -204),
        Picture("core/charging-post").Height(330).Scaled(-1, 1).At(-400, -10), Bike(ShowroomLook(0, 3)).Size(720, 446),
        New<Emitter>(charge).At(30, 20));
}

}  // namespace

View MenuScenery() {
    return ScaledToCover(sheet, Picture("core/menu-sky").Size(sheet), Cloud({-820, 330}, 300), Cloud({-380, 120}, 190),
        Cloud({380, 170}, 230), Cloud({860, 370}, 340), Cloud({1250, 110}, 170), Bird({-560, 170}, 0),
        Bird({-630, 140}, 1), Bird({-650, 200}, 2), Turbine({-930, -120}, 210, -42), Turbine({-720, -112}, 270, -34),
        Turbine({-520, -135}, 180, -48), Turbine({1040, -120}, 230, -38), Grounded("core/menu-land"),
        Grounded("core/menu-road"), RocketIntro().At(590, -30), ChargingBike().At(130, -225));
}

}  // namespace wm
