#pragma once

#include "platform/scene/Node.h"

namespace wm {

/// A node that answers to touch. It has no look of its own: its children follow its state (`ViewOf::Styled`).
class Control : public Node {
public:
    Control() { SetBlocksTaps(true); }

    /// A locked control does nothing, but still keeps touches from what lies below.
    void SetUsable(bool usable);
    bool IsUsable() const { return state_.usable; }
    void SetSelected(bool selected);
    bool IsSelected() const { return state_.selected; }

    /// "button", "slider" and so on.
    virtual const char* Kind() const = 0;

    // Called by `Input`, with points in the control's own coordinates.
    virtual void OnPress(Vec2 /*at*/) {}
    virtual void OnDrag(Vec2 /*at*/) {}
    /// `tapped`: the finger was lifted over the control and no one took it over.
    virtual void OnRelease(bool /*tapped*/) {}
    /// Whether it keeps, or takes over from a control inside it, a finger that has moved this way.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// While the pointer is over it, and once more when it leaves.
    virtual void OnHover(bool /*inside*/, Vec2 /*at*/) {}

protected:
    void SetPressed(bool pressed);
    void OnDescendantAdded() override { ApplyLooks(state_); }
    bool HasOwnLooks() const override { return true; }

private:
    ControlState state_;
};

/// Reports the pointer as it is: for charts and colour fields.
class TouchArea : public Control {
public:
    Event<Vec2> onTouch;  ///< Pressed or dragged.
    Event<> onRelease;
    Event<bool, Vec2> onHover;

    const char* Kind() const override { return "area"; }
    void OnPress(Vec2 at) override { onTouch(at); }
    void OnDrag(Vec2 at) override { onTouch(at); }
    void OnRelease(bool) override { onRelease(); }
    bool WantsDrag(Vec2) const override { return true; }
    void OnHover(bool inside, Vec2 at) override { onHover(inside, at); }
};

}  // namespace wm
