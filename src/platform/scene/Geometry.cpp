/*
 * Holds the geometry that needs roots, trigonometry or a special case.
 */
#include "platform/scene/Geometry.h"

#include <algorithm>
#include <cmath>

namespace wm {

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Rectangles that do not meet give a maximum below the minimum, which `IsEmpty` reports as empty.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
        {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Vec2 Transform::Undo(Vec2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

// The centre maps to the centre, and the sides' absolute extents add up: 4 by 2 turned by 90
// degrees becomes 2 by 4.
Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.Width(), up = yAxis * rect.Height();
    return Rect::Around(
        (*this)(rect.Centre()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace wm
