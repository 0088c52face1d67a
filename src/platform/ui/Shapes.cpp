/*
 * Paints boxes, drawings supplied as functions, and a veil over the screen. Y grows upward here,
 * so a shadow or a lip lies toward the smaller y. A box's shadow and gloss take their opacity from
 * the tint, so the whole box fades together. The veil works out its hole afresh for painting and
 * for touch, so both follow a moving target.
 */
#include "platform/ui/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Painter.h"

namespace wm {
namespace {

constexpr Color shade = Rgb(0x090D22, 0.26f);
constexpr float holeMargin = 12;

}  // namespace

void PaintBox(Painter& painter, const Rect& rect, const BoxStyle& style, Color tint) {
    if (rect.IsEmpty()) return;
    const Rect face = rect.Inset({0, 0, 0, style.lip});
    const float radius = std::min({style.radius, face.Width() / 2, face.Height() / 2});
    const Color bottom = style.bottom == color::clear ? style.color : style.bottom;
    if (style.shadow) painter.FillBlurred(rect.Moved({0, -8}).Grown(1), radius, 9, shade.WithAlpha(shade.a * tint.a));
    // With radius 20 and lip 8, a box 100 high has a face of 92 and a strip of 48 from the bottom:
    // 8 show below the face, the rest only at its round corners.
    if (style.lip > 0) {
        // Only as much of it as can show.
        const float height = std::min(2 * radius + style.lip, face.Height());
        painter.FillRounded({rect.min, {rect.max.x, rect.min.y + height}}, radius, style.lipColor * tint);
    }
    painter.FillRounded(face, radius, style.color * tint, bottom * tint);
    if (style.gloss) {
        const float inset = std::min(std::max(12.0f, radius * 0.4f), face.Width() / 4),
                    drop = std::min(7.0f, face.Height() / 8);
        // The drop cancels out of the height, so the gloss covers 42% of the face: 42 of 100,
        // starting 7 down.
        painter.FillRounded(face.Inset({inset, drop, inset, face.Height() * 0.58f - drop}), radius * 0.7f,
            color::white.WithAlpha(0.4f * tint.a), color::white.WithAlpha(0.04f * tint.a));
    }
    painter.StrokeRounded(face, radius, style.border, style.borderColor * tint);
}

void Box::Draw(Painter& painter) { PaintBox(painter, {LocalRect().min, LocalRect().At({fill_, 1})}, style_, color_); }

void Drawing::Draw(Painter& painter) {
    if (!paint_) return;
    // What the function changes in the painter's state must not reach whatever is drawn next.
    const Painter::State outer = painter.state;
    Guarded([&] { paint_(painter, LocalRect()); });
    painter.state = outer;
}

Veil::Veil(Color color) {
    color_ = color;
    SetBlocksTaps(true);
}

void Veil::SetHole(Ref<Node> target, float radius) {
    target_ = std::move(target);
    radius_ = radius;
}

Rect Veil::Hole() const {
    if (!target_ || !target_->IsShown()) return {};
    const Rect rect = target_->CanvasRect().Grown(holeMargin);
    return {ToLocal(rect.min), ToLocal(rect.max)};
}

bool Veil::Covers(Vec2 local) const {
    const Rect hole = Hole();
    return hole.IsEmpty() || !hole.Contains(local);
}

void Veil::Draw(Painter& painter) {
    // The root of the determinant is the scale: halving both sides gives 0.25, hence half the
    // opacity.
    const float grown = Clamp01(std::sqrt(std::abs(ToCanvasTransform().Determinant())));
    const Color color = color_.WithAlpha(color_.a * grown);
    const Rect hole = Hole();
    hole.IsEmpty() ? painter.FillScreen(color) : painter.FillAround(hole, radius_, color);
}

}  // namespace wm
