#pragma once

namespace wm {

inline constexpr float pi = 3.14159265f;

constexpr float Clamp(float value, float low, float high) { return value > low ? (value < high ? value : high) : low; }
/// Holds a value to 0..1; what is not a number becomes 0.
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Lerp(float from, float to, float amount) { return from + (to - from) * amount; }
constexpr float Radians(float degrees) { return degrees * pi / 180; }

/// A point or a size in canvas units; y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const;
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float amount) { return from + (to - from) * amount; }
/// The unit vector `degrees` anticlockwise from the right.
Vec2 Direction(float degrees);

/// Space around a rectangle: `24`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
    Vec2 min;  ///< Bottom left.
    Vec2 max;  ///< Top right.

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at a fraction of the size, from the bottom left.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    constexpr Rect Grown(float by) const { return Inset(-by); }
    constexpr Rect Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    constexpr bool operator==(const Rect&) const = default;
    Rect Intersection(const Rect& other) const;
};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that maps to `point`; the origin when the map is flat.
    Vec2 Undo(Vec2 point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

}  // namespace wm
