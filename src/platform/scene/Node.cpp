/*
 * Keeps the tree of nodes that makes up a scene: each node owns its children and components, and
 * points back to its parent. Changes to the tree pass through `Insert`, `Detach` and `Attach`,
 * which mark layouts stale and tell the current scene when the node hangs under its root. `shown_`
 * caches whether a node and all above it are visible, and `RefreshShown` keeps it up to date.
 * Looks are applied downwards, while additions are announced upwards. Tweens are handed to the
 * scene, so starting or cancelling one needs a current scene.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Portable.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"

namespace wm {
namespace {

// Wraps a plain function as a component, so that it is owned by the node and updated like any
// other component.
class FrameHook : public Component {
public:
    explicit FrameHook(std::function<void(float)> step) : step_(std::move(step)) {}

private:
    void Update(float seconds) override { step_(seconds); }
    std::function<void(float)> step_;
};

class ShowHook : public Component {
public:
    explicit ShowHook(Action action) : action_(std::move(action)) {}

private:
    void OnShown() override { action_(); }
    Action action_;
};

}  // namespace

Node::Node() = default;
Node::~Node() = default;

std::string Node::Path() const {
    const std::string above = parent_ != nullptr ? parent_->Path() : std::string();
    // Unnamed nodes leave no trace in the path: `a`, an unnamed node and `b` give `a/b`.
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children_[index];
}

// Searches depth first, so a match deep inside the first child wins over a direct child further
// along. The node itself is not tested.
Node* Node::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

Node& Node::Insert(std::unique_ptr<Node> child, int index) {
    if (!child) throw std::invalid_argument("An empty view was added to " + Path());
    Node& added = *child;
    added.parent_ = this;
    // An index out of range is clamped: -1 puts the child first, and a large one puts it last.
    children_.insert(children_.begin() + std::clamp(index, 0, ChildCount()), std::move(child));
    InvalidateLayout();
    NoteAddition();
    // Comes last, when the child is fully linked and can find its parent and its path.
    if (IsInScene()) Scene::Current().Welcome(added);
    return added;
}

void Node::NoteAddition() {
    for (Node* node = this; node != nullptr; node = node->parent_) {
        node->OnDescendantAdded();
        // A node with looks of its own is the last to be told, because `ApplyLooks` from further
        // up does not reach into it.
        if (node->HasOwnLooks()) break;
    }
}

// Needs a parent. The caller receives the only owner of the node, so dropping the result frees the
// whole subtree.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    std::exchange(parent_, nullptr)->InvalidateLayout();
    return self;
}

void Node::Destroy() {
    // The root has no parent and so cannot be destroyed this way; a second call does nothing.
    if (destroyed_ || parent_ == nullptr) return;
    destroyed_ = true;
    Scene& scene = Scene::Current();
    // The scene takes over ownership, so the node outlives this call and the lines below may still
    // use it.
    scene.destroyed_.push_back(Detach());
    scene.RefreshShown(*this, false);

    std::vector<Component*> components;
    // Covers the whole subtree, so calls pending on the descendants' components are cancelled too.
    CollectComponents(components);
    for (Component* component : components) component->CancelCalls();
}

// Each `Destroy` detaches the last child, which shortens the list until it is empty.
void Node::DestroyChildren() {
    while (!children_.empty()) children_.back()->Destroy();
}

bool Node::IsInScene() const {
    const Node* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    // A detached subtree ends at a top that is not the scene's root, so its nodes do not count.
    return Scene::Exists() && top == &Scene::Current().Root();
}

void Node::Carry(Component& component) { Attach(Scene::Current().TakeLoose(component)); }

void Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    // A serial is given once: a component that already has one keeps it, and with no scene it
    // stays 0.
    if (component->serial_ == 0 && Scene::Exists()) component->serial_ = ++Scene::Current().serials_;
    Component* attached = components_.emplace_back(std::move(component)).get();
    if (IsInScene()) Scene::Current().Create({attached});
}

// Lists a node's own components before those of its children, in order.
void Node::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(found);
}

void Node::EachFrame(std::function<void(float)> step) { Attach(std::make_unique<FrameHook>(std::move(step))); }

void Node::WhenShown(Action action) { Attach(std::make_unique<ShowHook>(std::move(action))); }

void Node::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (parent_ == nullptr) return;
    parent_->InvalidateLayout();
    // Under a hidden parent nothing changes on screen, so only the flag and the layout are
    // touched.
    if (parent_->shown_) Scene::Current().RefreshShown(*this, true);
}

void Node::RefreshShown(bool parentShown, std::vector<Component*>& changed) {
    const bool shown = parentShown && visible_;
    // An unchanged node ends the descent, since its subtree already agrees. Hiding a panel
    // therefore does not report the components of a child that was hidden before.
    if (shown == shown_) return;
    shown_ = shown;
    // Components are collected here, not called, so the flags of the whole subtree are settled
    // before the caller acts on them.
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->RefreshShown(shown, changed);
}

void Node::AddLook(std::function<void(ControlState)> restyle) {
    looks_.push_back(std::move(restyle));
    NoteAddition();
}

void Node::ApplyLooks(ControlState state) {
    for (const auto& look : looks_) look(state);
    // Counts by index and asks for the size each time, so a look that adds children does not upset
    // the loop.
    for (int index = 0; index < ChildCount(); ++index) {
        if (!children_[index]->HasOwnLooks()) children_[index]->ApplyLooks(state);
    }
}

// All the tween methods below come through here. A single value such as an angle or an opacity
// travels in `x`.
Tween& Node::StartTween(Tween::Property property, Vec2 target, float seconds) {
    return Scene::Current().GetTweens().Add(*this, property, target, seconds);
}

Tween& Node::MoveTo(Vec2 position, float seconds) { return StartTween(Tween::Property::Position, position, seconds); }
Tween& Node::MoveXTo(float x, float seconds) { return StartTween(Tween::Property::X, {x, x}, seconds); }
Tween& Node::MoveYTo(float y, float seconds) { return StartTween(Tween::Property::Y, {y, y}, seconds); }
Tween& Node::ScaleTo(float scale, float seconds) { return ScaleTo({scale, scale}, seconds); }
Tween& Node::ScaleTo(Vec2 scale, float seconds) { return StartTween(Tween::Property::Scale, scale, seconds); }
Tween& Node::ScaleXTo(float scale, float seconds) {
    return StartTween(Tween::Property::ScaleX, {scale, scale}, seconds);
}
Tween& Node::ScaleYTo(float scale, float seconds) {
    return StartTween(Tween::Property::ScaleY, {scale, scale}, seconds);
}
Tween& Node::RotateTo(float degrees, float seconds) {
    return StartTween(Tween::Property::Rotation, {degrees}, seconds);
}
Tween& Node::FadeTo(float opacity, float seconds) { return StartTween(Tween::Property::Opacity, {opacity}, seconds); }

Tween& Node::TweenValue(float from, float to, float seconds, std::function<void(float)> apply) {
    Tween& tween = StartTween(Tween::Property::Value, {to}, seconds);
    // The start and the receiver are set only after the tween has been added, so `Add` itself must
    // not rely on them.
    tween.from_ = {from};
    tween.apply_ = std::move(apply);
    return tween;
}

void Node::CancelTweens() { Scene::Current().GetTweens().Cancel(*this); }

}  // namespace wm
