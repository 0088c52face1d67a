#pragma once

#include <functional>

#include "platform/ui/Graphic.h"
#include "platform/ui/View.h"

namespace wm {

struct BoxStyle {
    Color color = color::white;
    Color bottom = color::clear;  ///< If given, the colour fades to this one downward.
    float radius = 0;             ///< Held to half the shorter side, so a large one makes a pill.
    float border = 0;
    Color borderColor = color::white;
    float lip = 0;  ///< The thickness that shows under its face.
    Color lipColor = color::black;
    bool gloss = false;
    bool shadow = false;
};

/// A rounded rectangle, drawn under its children. Its fill runs from the left.
class Box : public Graphic {
public:
    explicit Box(const BoxStyle& style = {}) : style_(style) {}
    BoxStyle& Style() { return style_; }
    bool IsOpaque() const { return style_.color.a * color_.a > 0.6f && fill_ == 1; }

protected:
    void Draw(Painter& painter) override;

private:
    BoxStyle style_;
};

void PaintBox(Painter& painter, const Rect& rect, const BoxStyle& style, Color tint = color::white);

/// A box around a stack of children.
template <class... Children>
ViewOf<Box> Panel(const BoxStyle& style, Children&&... children) {
    return New<Box>(style).With(std::move(children)...);
}

/// Whatever a function paints, every frame: charts, meshes, rays.
class Drawing : public Graphic {
public:
    using PaintFunction = std::function<void(Painter& painter, const Rect& area)>;

    explicit Drawing(PaintFunction paint = {}) : paint_(std::move(paint)) {}
    void SetPaint(PaintFunction paint) { paint_ = std::move(paint); }

private:
    void Draw(Painter& painter) override;
    PaintFunction paint_;
};

/// Dims the whole screen and swallows every touch, except in a hole around its target. It covers the screen wherever
/// it is put, and fades instead of shrinking when a panel around it is scaled.
class Veil : public Graphic {
public:
    explicit Veil(Color color);
    void SetHole(Ref<Node> target, float radius = 36);
    bool Covers(Vec2 local) const override;

private:
    void Draw(Painter& painter) override;
    Rect Hole() const;

    Ref<Node> target_;
    float radius_ = 0;
};

}  // namespace wm
