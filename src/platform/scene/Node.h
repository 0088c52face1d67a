#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Tween.h"

namespace wm {

class Painter;
template <class T>
class ViewOf;

/// How a control stands; the nodes inside it choose their look by it.
struct ControlState {
    bool usable = true;
    bool selected = false;
    bool pressed = false;
};

/// What a node asks of its parent's layout.
struct Placement {
    static constexpr float automatic = -1;
    static constexpr float unbounded = 1e6f;  ///< The width on offer where there is no limit.

    Vec2 size{automatic, automatic};  ///< An automatic side takes what the content needs.
    bool fill[2] = {false, false};    ///< Per axis: takes all the parent offers.
    float grow = 0;                   ///< In a row or column: its share of the spare room.
    bool floating = false;            ///< Placed by its anchor even in a row or column, and takes up no room.
    Insets margin;
    Vec2 anchor = anchor::centre;  ///< The point of the parent...
    Vec2 handle = anchor::centre;  ///< ...on which this point of the node is put.

    bool IsFixed(int axis) const { return size[axis] != automatic; }
};

/// A rectangle in the scene's tree. A plain node stacks its children, the later on top, each at its anchor; widgets
/// derive from it. Its own coordinates start at its centre.
class Node : public Tracked {
public:
    Node();
    ~Node() override;

    // The tree.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by '/'. Nodes without a name are passed over.
    std::string Path() const;
    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const;
    /// The first node of that name below this one, or null.
    Node* Find(std::string_view name) const;
    /// Adds a view on top of the other children. This is also how templates are spawned: `list->Add(Card(item))`.
    template <class T>
    T& Add(ViewOf<T> view) {
        return static_cast<T&>(Insert(view.Release(), ChildCount()));
    }
    Node& Insert(std::unique_ptr<Node> child, int index);
    /// Hides the node and takes it out of the tree at once; it is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Components.
    void Carry(Component& component);
    /// The component of that class on this node, or null.
    template <class T>
    T* Carried() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Calls `step` with the frame's seconds while the node is shown.
    void EachFrame(std::function<void(float)> step);
    /// Calls `action` each time the node becomes shown.
    void WhenShown(Action action);

    // Showing and hiding.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    /// Its own switch, whatever its ancestors' are.
    bool IsVisible() const { return visible_; }
    /// It and all its ancestors are visible.
    bool IsShown() const { return shown_; }

    // Motion. None of these changes the layout.
    /// The offset from where the layout, or the anchor, puts it.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    void SetX(float x) { position_.x = x; }
    void SetY(float y) { position_.y = y; }
    /// At scale 0 or opacity 0 a node is neither drawn nor hit, but still counts as shown.
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees anticlockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    /// Applies to everything inside it too.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = Clamp01(opacity); }
    /// A second scale that changes seldom, so pictures and text inside are prepared for exactly that size.
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom) { zoom_ = zoom; }
    /// Visible, and neither scaled nor faded to nothing.
    bool IsDrawn() const { return visible_ && opacity_ > 0 && scale_.x != 0 && scale_.y != 0 && zoom_ > 0; }
    /// The point it scales and turns about; its centre at first.
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    Tween& MoveTo(Vec2 position, float seconds);
    Tween& MoveXTo(float x, float seconds);
    Tween& MoveYTo(float y, float seconds);
    Tween& ScaleTo(float scale, float seconds);
    Tween& ScaleTo(Vec2 scale, float seconds);
    Tween& ScaleXTo(float scale, float seconds);
    Tween& ScaleYTo(float scale, float seconds);
    Tween& RotateTo(float degrees, float seconds);
    Tween& FadeTo(float opacity, float seconds);
    /// Tweens any number for as long as this node lives.
    Tween& TweenValue(float from, float to, float seconds, std::function<void(float)> apply);
    /// Stops its tweens where they are, without their completion steps.
    void CancelTweens();

    // Layout.
    const Placement& GetPlacement() const { return placement_; }
    Placement& EditPlacement();
    void SetSize(Vec2 size) { EditPlacement().size = size; }
    void SetPadding(Insets padding);
    /// The size the layout gave it when it was last shown.
    Vec2 Size() const;
    /// Where it is on the canvas, whose origin is the middle of the screen.
    Rect CanvasRect() const;
    Vec2 ToCanvas(Vec2 local = {}) const;
    Vec2 ToLocal(Vec2 canvas) const;
    /// Cuts drawing and touches off at its edge.
    void SetClips(bool clips) { clips_ = clips; }
    bool Clips() const { return clips_; }

    // Touch. Only controls and nodes that block take part; the rest lets touches through.
    void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }
    bool BlocksTaps() const { return blocksTaps_; }
    /// A strip that the player reads, as a ticker or a notice: a neighbour's hit area stops at it as at a control.
    void SetReadable(bool readable) { readable_ = readable; }
    bool IsReadable() const { return readable_; }
    /// Where it takes touches: a small control reaches past what it draws (`SettleHitAreas`).
    Rect HitArea() const { return LocalRect().Inset({-reach_.left, -reach_.top, -reach_.right, -reach_.bottom}); }
    void SetReach(Insets reach) { reach_ = reach; }
    /// `restyle` is told the state of the nearest control around the node, now and at every change.
    void AddLook(std::function<void(ControlState)> restyle);

    // For widgets and for the passes over the tree.
    Rect LocalRect() const { return Rect::Around({}, size_); }
    Transform ToParent() const;
    Transform ToCanvasTransform() const;
    const Insets& GetPadding() const { return padding_; }
    /// The size it would like with its margin, given the width on offer.
    Vec2 Measure(float width);
    /// Gives it its place, margin included, in its parent's coordinates.
    void Arrange(const Rect& slot);
    void Paint(Painter& painter);
    virtual bool Covers(Vec2 local) const { return HitArea().Contains(local); }

protected:
    /// What the content needs, without padding.
    virtual Vec2 MeasureContent(float width);
    virtual void ArrangeChildren(const Rect& content);
    /// Below and above its children.
    virtual void Draw(Painter& /*painter*/) {}
    virtual void DrawOver(Painter& /*painter*/) {}
    /// Something was added to this node or below it.
    virtual void OnDescendantAdded() {}
    /// A control keeps the state of the controls around it from its own children.
    virtual bool HasOwnLooks() const { return false; }

    void InvalidateLayout();
    void ArrangeAtAnchor(Node& child, const Rect& content);
    void ApplyLooks(ControlState state);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    float squash_ = 1;  ///< The give of a pressed control: drawn, but apart from the scale that the game sets.

private:
    friend class Scene;
    friend class Tweens;

    Tween& StartTween(Tween::Property property, Vec2 target, float seconds);
    void Attach(std::unique_ptr<Component> component);
    void NoteAddition();
    void RefreshShown(bool parentShown, std::vector<Component*>& changed);
    void CollectComponents(std::vector<Component*>& found) const;
    std::unique_ptr<Node> Detach();
    bool IsInScene() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::function<void(ControlState)>> looks_;

    Placement placement_;
    Insets padding_;
    Insets reach_;
    Vec2 size_;
    Vec2 centre_;  ///< In the parent, before `position_`.
    /// A row asks twice, for what is wanted and for what there is, so two answers are kept.
    struct Measurement {
        float width = -1;
        Vec2 size;
    } measured_[2];

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 pivot_ = anchor::centre;
    float zoom_ = 1;
    float rotation_ = 0;
    float opacity_ = 1;
    float tweenedScale_ = 0;  ///< The largest scale of a running tween: its pictures are prepared at that size.
    int depth_ = 0;           ///< Among the root's children.

    bool visible_ = true;
    bool shown_ = false;
    bool destroyed_ = false;
    bool needsArranging_ = true;
    bool clips_ = false;
    bool blocksTaps_ = false;
    bool readable_ = false;
};

}  // namespace wm
