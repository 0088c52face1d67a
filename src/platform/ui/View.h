#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/Node.h"

namespace wm {

/// `Into(bank.amount_txt)`: the fields that a widget made inside a kit function is to be put in.
template <class... Fields>
struct Into {
    explicit Into(Fields&... targets) : fields(targets...) {}
    template <class T>
    void operator()(T* node) const {
        std::apply([node](auto&... field) { ((field = node), ...); }, fields);
    }
    std::tuple<Fields&...> fields;
};

/// A parameter that takes an `Into(...)`, or nothing.
template <class T>
using Slot = std::function<void(T*)>;

/// A node on its way into the scene. Screens nest views and adjust each by chaining:
///
///     Picture("icons/coin").Size(64).Anchor(anchor::topRight, {-12, -12}).Into(shop.coin_img)
///
/// An empty view, `View()`, is passed over wherever children are given.
template <class T>
class [[nodiscard]] ViewOf {
public:
    ViewOf() = default;
    explicit ViewOf(std::unique_ptr<T> node) : node_(node.release()) {}
    ViewOf(ViewOf&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    template <class Derived>
    requires std::is_base_of_v<T, Derived> ViewOf(ViewOf<Derived>&& other)
        : node_(std::exchange(other.node_, nullptr)) {}
    ViewOf& operator=(ViewOf&& other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~ViewOf() { delete node_; }

    explicit operator bool() const { return node_ != nullptr; }
    /// The node stays at this address for life, so closures inside the view may keep it.
    T* Get() const { return node_; }
    T* operator->() const { return node_; }
    std::unique_ptr<Node> Release() { return std::unique_ptr<Node>(std::exchange(node_, nullptr)); }

    // Wiring.
    ViewOf Named(std::string name) { return node_->SetName(std::move(name)), Pass(); }
    ViewOf Tagged(std::string tag) { return node_->SetTag(std::move(tag)), Pass(); }
    /// Puts the node in one or more fields.
    template <class... Targets>
    ViewOf Into(Ref<Targets>&... fields) {
        return ((fields = node_), ...), Pass();
    }
    /// Appends the node to a list of them.
    template <class Element>
    ViewOf Into(std::vector<Element>& fields) {
        return fields.emplace_back() = node_, Pass();
    }
    ViewOf Into(const Slot<T>& slot) {
        if (slot) slot(node_);
        return Pass();
    }
    /// Sets a component on the node, to be shown and hidden with it.
    ViewOf Carry(Component& component) { return node_->Carry(component), Pass(); }
    /// More children, on top of those it has.
    template <class... Children>
    ViewOf With(Children&&... children) {
        return (AddChild(std::move(children)), ...), Pass();
    }
    /// Any other set-up: `.Do([](Button& button) { button.SetUsable(false); })`.
    template <class SetUp>
    ViewOf Do(SetUp setUp) {
        return setUp(*node_), Pass();
    }

    // Size.
    ViewOf Size(float width, float height) { return node_->SetSize({width, height}), Pass(); }
    ViewOf Size(Vec2 size) { return Size(size.x, size.y); }
    ViewOf Size(float side) { return Size(side, side); }
    ViewOf Width(float width) { return Edit().size.x = width, Pass(); }
    ViewOf Height(float height) { return Edit().size.y = height, Pass(); }
    ViewOf Fill() { return FillWidth().FillHeight(); }
    ViewOf FillWidth() { return Edit().fill[0] = true, Edit().size.x = Placement::automatic, Pass(); }
    ViewOf FillHeight() { return Edit().fill[1] = true, Edit().size.y = Placement::automatic, Pass(); }
    /// In a row or column: shares what the others leave, by weight.
    ViewOf Grow(float weight = 1) { return Edit().grow = weight, Pass(); }
    ViewOf Margin(Insets margin) { return Edit().margin = margin, Pass(); }
    ViewOf Padding(Insets padding) { return node_->SetPadding(padding), Pass(); }

    // Place.
    /// Puts that corner or edge of the node on the same one of its parent. `offset` is its first position.
    ViewOf Anchor(Vec2 anchor, Vec2 offset = {}) { return Pin(anchor, anchor, offset); }
    /// Puts the node's `handle` point on its parent's `anchor` point.
    ViewOf Pin(Vec2 anchor, Vec2 handle, Vec2 offset = {}) {
        return Edit().anchor = anchor, Edit().handle = handle, At(offset.x, offset.y);
    }
    ViewOf At(float x, float y) { return node_->SetPosition({x, y}), Pass(); }
    /// Takes up no room in its parent and goes by its anchor, also in a row or column: for badges and decoration.
    ViewOf Floating() { return Edit().floating = true, Pass(); }

    // First state.
    ViewOf Hidden(bool hidden = true) { return node_->SetVisible(!hidden), Pass(); }
    ViewOf Scaled(float scale) { return Scaled(scale, scale); }
    ViewOf Scaled(float x, float y) { return node_->SetScale({x, y}), Pass(); }
    ViewOf Rotated(float degrees) { return node_->SetRotation(degrees), Pass(); }
    ViewOf Faded(float opacity) { return node_->SetOpacity(opacity), Pass(); }
    ViewOf Pivot(Vec2 pivot) { return node_->SetPivot(pivot), Pass(); }
    ViewOf Clipped() { return node_->SetClips(true), Pass(); }
    ViewOf BlockTaps() { return node_->SetBlocksTaps(true), Pass(); }
    ViewOf Readable() { return node_->SetReadable(true), Pass(); }

    // Life.
    /// Poses the node every frame while it is shown: `pose(T& node, float secondsShown)`.
    template <class Pose>
    ViewOf Animated(Pose pose) {
        node_->EachFrame([node = node_, pose, time = 0.0f](float seconds) mutable { pose(*node, time += seconds); });
        return Pass();
    }
    ViewOf OnShown(Action action) { return node_->WhenShown(std::move(action)), Pass(); }
    /// Inside a control: `restyle(T& node, ControlState state)` follows that control.
    template <class Restyle>
    ViewOf Styled(Restyle restyle) {
        return node_->AddLook([node = node_, restyle](ControlState state) { restyle(*node, state); }), Pass();
    }
    /// Inside a control: visible only while that control is selected (a toggle: on), or only while it is not.
    ViewOf WhenSelected(bool selected = true) {
        return Styled([selected](Node& node, ControlState state) { node.SetVisible(state.selected == selected); });
    }
    ViewOf WhenLocked(bool locked = true) {
        return Styled([locked](Node& node, ControlState state) { node.SetVisible(state.usable != locked); });
    }

private:
    template <class>
    friend class ViewOf;

    ViewOf Pass() { return std::move(*this); }
    Placement& Edit() { return node_->EditPlacement(); }
    void AddChild(ViewOf<Node> child) {
        if (child) node_->Add(std::move(child));
    }
    void AddChild(std::vector<ViewOf<Node>> children) {
        for (ViewOf<Node>& child : children) AddChild(std::move(child));
    }

    T* node_ = nullptr;
};

using View = ViewOf<Node>;
/// Wherever children are given, a list of them may stand in place of one.
using Views = std::vector<View>;

/// A view of a new widget: `New<Chart>(series)`.
template <class T, class... Args>
ViewOf<T> New(Args&&... args) {
    return ViewOf<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

/// One view for each index: `Row({}, Each(5, [&](int i) { return Star(i); }))`.
template <class MakeView>
Views Each(std::size_t count, MakeView make) {
    Views views;
    for (std::size_t index = 0; index < count; ++index) views.push_back(make(static_cast<int>(index)));
    return views;
}

}  // namespace wm
