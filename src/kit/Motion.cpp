/*
 * Moves and draws what catches the eye: pops, idle motions, pointers and light. The idle motions
 * are functors that are handed a time, and each but Bob works out its pose from that time alone.
 * Arrow, hand, rings and rays float on whatever they are put in.
 */
#include "kit/Motion.h"

#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shapes.h"

namespace wm::kit {
namespace {

float Wave(float time, float period) { return std::sin(2 * pi * time / period); }

}  // namespace

// Starts from the scale the panel has, so set a smaller one first, as Modal does with 0.86.
Tween& PopIn(Node& panel, float seconds) { return panel.ScaleTo(1, seconds).With(Ease::OutBack); }

Tween& PopOut(Node& panel, float seconds) { return panel.ScaleTo(0, seconds).With(Ease::InCubic); }

void Bob::operator()(Node& node, float time) {
    const float now = height * Wave(time, period);
    // Moves by the change since the last call, so that moves made by others are kept. When the
    // offset goes from 10 to 4, the node shifts by -6.
    node.SetPosition(node.Position() + direction * (now - std::exchange(shift, now)));
}

// With an amount of 0.06 the scale runs between 1 and 1.06.
void Pulse::operator()(Node& node, float time) const { node.SetScale(1 + amount * (0.5f + Wave(time, period) / 2)); }

void Sway::operator()(Node& node, float time) const { node.SetRotation(degrees * Wave(time, period)); }

void Spin::operator()(Node& node, float time) const { node.SetRotation(std::fmod(degreesPerSecond * time, 360.0f)); }

View PointingArrow(Side side) {
    // The picture points down.
    constexpr struct {
        Vec2 outward;
        float turn;
    } sides[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}};
    // Indexed by Side, so the rows above must keep the order of that enum.
    const auto [outward, turn] = sides[static_cast<int>(side)];
    // The picture bounces inside the stack, which stays pinned. For Above, the stack's bottom
    // centre sits 12 over the parent's top centre.
    return Stack(Picture("icons/arrow").Fill().Rotated(turn).Animated(Bob{14, 0.8f, outward}))
        .Size(108)
        .Floating()
        .Pin(anchor::centre + outward / 2, anchor::centre - outward / 2, outward * 12);
}

View TappingHand() {
    auto tap = [](Node& hand, float time) { hand.SetScale(0.94f + 0.1f * Wave(time, 0.8f)); };
    return Stack(Picture("icons/hand").Fill().Pivot(anchor::bottomRight).Animated(tap))
        .Size(132)
        .Floating()
        .Pin(anchor::centre, {0.3f, 0.9f});
}

View Beacon(Color color) {
    auto rings = [color](Painter& painter, const Rect& area) {
        for (const double lead : {0.0, 0.5}) {
            // The second ring runs half a cycle, 0.7 seconds, ahead.
            const auto age = static_cast<float>(std::fmod(Scene::Current().Time() / 1.4 + lead, 1));
            const float radius = std::abs(area.Width() - area.Height()) < 24 ? area.Width() : 36;
            // One ring, scaled, so that no new picture is needed as it spreads.
            const Painter::State outer = painter.state;
            // Adds up to 60 to width and height alike, whatever the shape: halfway, an area of 120
            // by 60 has spread to 150 by 90.
            painter.Apply({{1 + 60 * age / area.Width(), 0}, {0, 1 + 60 * age / area.Height()}});
            painter.StrokeRounded(area.Grown(3), radius, 6, color.WithAlpha(color.a * (1 - age)));
            // Without this the second ring would be scaled on top of the first.
            painter.state = outer;
        }
    };
    return New<Drawing>(rings).Fill().Floating();
}

View Rays(Color color, float diameter) {
    auto rays = [color](Painter& painter, const Rect& area) {
        constexpr float step = 30;
        painter.Glow(area.Grown(-area.Width() / 8), color);
        auto rim = [&](float angle) { return ColoredPoint{Direction(angle) * area.Width() / 2, color.WithAlpha(0)}; };
        // Twelve rays, each 15 degrees wide with a gap of the same width after it.
        for (float angle = 0; angle < 360; angle += step)
            painter.Triangle({{}, color}, rim(angle), rim(angle + step / 2));
    };
    return New<Drawing>(rays).Size(diameter).Floating().Animated(Spin{-14});
}

View Glow(Color color, Vec2 size) {
    return New<Drawing>([color](Painter& painter, const Rect& area) { painter.Glow(area, color); })
        .Size(size)
        .Floating();
}

}  // namespace wm::kit
