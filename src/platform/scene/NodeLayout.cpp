// Where a node is: measured upward, placed downward, then painted.
#include <algorithm>
#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace wm {
namespace {

/// The scale that pictures are prepared for: coarse, so that a pulsing node does not ask for new ones all the time.
float CoarseScale(float scale) {
    // Above 1.2 the scale goes up to the next half and stops at 4: 1.3 gives 1.5, 2.1 gives 2.5
    // and 5 gives 4, while 0.6 to 1.2 all give 1.
    if (scale <= 0.25f) return 0.25f;
    if (scale <= 0.5f) return 0.5f;
    return scale <= 1.2f ? 1 : std::min(std::ceil(scale * 2) / 2, 4.0f);
}

}  // namespace

Placement& Node::EditPlacement() {
    // The caller writes through the reference after this has run, so it must do so at once: a
    // change made after a later layout would go unnoticed.
    InvalidateLayout();
    return placement_;
}

void Node::SetPadding(Insets padding) {
    padding_ = padding;
    InvalidateLayout();
}

void Node::InvalidateLayout() {
    for (Node* node = this; node != nullptr; node = node->parent_) {
        node->needsArranging_ = true;
        node->measured_[0] = node->measured_[1] = {};
        // A hidden node takes no room in its parent, so nothing above it has to be measured again.
        if (!node->visible_) break;
    }
}

Vec2 Node::Measure(float width) {
    const Vec2 margin = placement_.margin.Total();
    if (placement_.IsFixed(0) && placement_.IsFixed(1)) return placement_.size + margin;
    // Answers are kept by this width, which is without the margin. Of 200 on offer, with a margin
    // of 10 and a padding of 5 on each side, 180 is the key and the content gets 170.
    const float offered = placement_.IsFixed(0) ? placement_.size.x : std::max(width - margin.x, 0.0f);
    for (const Measurement& known : measured_) {
        if (known.width == offered) return known.size;
    }
    Vec2 size = MeasureContent(std::max(offered - padding_.Total().x, 0.0f)) + padding_.Total();
    for (const int axis : {0, 1}) {
        if (placement_.IsFixed(axis)) size[axis] = placement_.size[axis];
    }
    measured_[1] = measured_[0];
    measured_[0] = {offered, size + margin};
    return size + margin;
}

Vec2 Node::MeasureContent(float width) {
    Vec2 size;
    for (const auto& child : children_) {
        if (!child->visible_ || child->placement_.floating) continue;
        const Vec2 wanted = child->Measure(width);
        size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
    }
    return size;
}

void Node::Arrange(const Rect& slot) {
    const Rect rect = slot.Inset(placement_.margin);
    const Vec2 size{std::max(rect.Width(), 0.0f), std::max(rect.Height(), 0.0f)};
    // Set before the early return: the children's places are relative to this centre, so a node
    // that only moves need not arrange them again.
    centre_ = rect.Centre();
    if (!needsArranging_ && size == size_) return;
    size_ = size;
    needsArranging_ = false;
    ArrangeChildren(LocalRect().Inset(padding_));
}

void Node::ArrangeChildren(const Rect& content) {
    for (const auto& child : children_) ArrangeAtAnchor(*child, content);
}

void Node::ArrangeAtAnchor(Node& child, const Rect& content) {
    if (!child.visible_) return;
    const Placement& placement = child.placement_;
    const Rect room = placement.floating ? LocalRect() : content;
    // A floating child, and any child of a mere point, may be larger than its parent.
    auto confined = [&](int axis) { return placement.fill[axis] || (!placement.floating && room.Size()[axis] > 0); };

    Vec2 size = room.Size();
    if (!placement.fill[0] || !placement.fill[1]) size = child.Measure(confined(0) ? size.x : Placement::unbounded);
    for (const int axis : {0, 1}) {
        // A fixed side stays as set above, while an automatic one is cut to the room: 300 wanted
        // in 200 gives 200.
        if (placement.IsFixed(axis) || !confined(axis)) continue;
        size[axis] = placement.fill[axis] ? room.Size()[axis] : std::min(size[axis], room.Size()[axis]);
    }
    // The size includes the child's margin, so the handle is a point of the slot and not of the
    // child's own rectangle.
    const Vec2 corner = room.At(placement.anchor) - size * placement.handle;
    child.Arrange({corner, corner + size});
}

Transform Node::ToParent() const {
    const Vec2 scale = scale_ * zoom_;
    const Vec2 turn = rotation_ == 0 ? Vec2{1, 0} : Direction(rotation_);
    Transform transform{turn * scale.x, Vec2{-turn.y, turn.x} * scale.y};
    const Vec2 pivot = LocalRect().At(pivot_);
    // Chosen so that the pivot lands on `centre_ + position_ + pivot` whatever the scale and turn.
    // With the pivot at (50, 0) and scale 2 it would go to (100, 0), so the origin moves back by
    // 50.
    transform.origin = centre_ + position_ + pivot - transform(pivot);
    return transform;
}

Transform Node::ToCanvasTransform() const {
    // During a layout this call returns at once, and the answer rests on the places given so far.
    // A hidden node answers from its last layout.
    if (shown_) Scene::Current().Layout();
    Transform transform;
    for (const Node* node = this; node != nullptr; node = node->parent_) transform = node->ToParent() * transform;
    return transform;
}

Vec2 Node::Size() const {
    if (shown_) Scene::Current().Layout();
    return size_;
}

Rect Node::CanvasRect() const {
    const Transform transform = ToCanvasTransform();
    return transform.Bounds(LocalRect());
}

Vec2 Node::ToCanvas(Vec2 local) const { return ToCanvasTransform()(local); }

Vec2 Node::ToLocal(Vec2 canvas) const { return ToCanvasTransform().Undo(canvas); }

void Node::Paint(Painter& painter) {
    if (!IsDrawn()) return;
    const Painter::State outer = painter.state;
    painter.Apply(ToParent());
    // `ToParent` leaves the squash out, so canvas positions stay put while a control is pressed.
    if (squash_ != 1) painter.Apply({{squash_, 0}, {0, squash_}});
    painter.state.opacity *= opacity_;
    painter.state.pixelsPerUnit *=
        zoom_ * CoarseScale(std::max({std::abs(scale_.x), std::abs(scale_.y), tweenedScale_}));
    if (clips_) painter.Clip(LocalRect());

    if (!painter.state.clip.IsEmpty()) {
        Draw(painter);
        for (const auto& child : children_) child->Paint(painter);
        DrawOver(painter);
    }
    painter.state = outer;
}

}  // namespace wm
