/*
 * Routes one pointer, the wheel and the keyboard to the controls found by hit testing. A press
 * picks the held control, moves drag it and update the hovered one, and a release ends in Lift,
 * which tells the control whether it was tapped. Once the pointer has travelled far enough,
 * HandOverDrag may pass the hold to an enclosing control.
 */
#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/Portable.h"
#include "platform/scene/Scene.h"

namespace wm {
namespace {

constexpr float dragThreshold = 18;

bool IsLive(const Control* control) { return control != nullptr && control->IsShown() && control->IsUsable(); }

}  // namespace

bool IsWithin(const Node* node, const Node& ancestor) {
    while (node != nullptr && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

Control* ControlOf(Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (auto* control = dynamic_cast<Control*>(node)) return control;
    }
    return nullptr;
}

void Input::Press(Vec2 at) {
    Lift(false);
    pointer_ = pressedAt_ = at;
    isDown_ = true;
    isDragging_ = false;

    Control* control = ControlOf(HitTest(at));
    if (field_ && field_.Get() != control) std::exchange(field_, nullptr)->LoseFocus();
    // A locked card does nothing, but its list can still be dragged by it.
    held_ = control;
    if (!IsLive(control)) return;
    field_ = dynamic_cast<TextField*>(control);
    control->OnPress(control->ToLocal(at));
}

void Input::Move(Vec2 at) {
    pointer_ = at;
    if (isDown_ && !isDragging_ && (at - pressedAt_).Length() > dragThreshold) HandOverDrag(at);
    if (IsLive(held_.Get())) held_->OnDrag(held_->ToLocal(at));

    Control* under = ControlOf(HitTest(at));
    if (hovered_ && hovered_ != under) hovered_->OnHover(false, {});
    hovered_ = under;
    if (under != nullptr) under->OnHover(true, under->ToLocal(at));
}

void Input::HandOverDrag(Vec2 at) {
    // Goes outward from the held control to the first live one that wants this travel. If none
    // does, isDragging_ stays false, so the next move asks again and the release can still be a
    // tap.
    for (Control* control = held_.Get(); control != nullptr; control = ControlOf(control->Parent())) {
        if (!IsLive(control) || !control->WantsDrag(at - pressedAt_)) continue;
        isDragging_ = true;
        if (held_ == control) return;
        std::exchange(held_, control)->OnRelease(false);
        // Pressed at the original point, not the present one, so the new holder also follows the
        // travel made before the hand-over.
        control->OnPress(control->ToLocal(pressedAt_));
        return;
    }
}

void Input::Release(Vec2 at) {
    if (at != pointer_) Move(at);
    Lift(!isDragging_ && IsLive(held_.Get()) && held_ == ControlOf(HitTest(at)));
}

void Input::Lift(bool tapped) {
    isDown_ = false;
    // held_ is emptied before the call, so a handler that comes back here finds nothing to release
    // twice.
    if (const Ref<Control> control = std::exchange(held_, nullptr)) control->OnRelease(tapped);
}

void Input::Wheel(float notches) {
    for (Control* control = ControlOf(HitTest(pointer_)); control != nullptr; control = ControlOf(control->Parent())) {
        if (IsLive(control) && control->OnWheel(notches)) return;
    }
}

void Input::Type(std::string_view text) {
    if (IsTyping()) field_->Type(text);
}

void Input::PressKey(Key key) {
    pressedKeys_.push_back(key);
    if (IsTyping()) field_->Press(key);
}

bool Input::WasPressed(Key key) const { return ranges::count(pressedKeys_, key) > 0; }

void Input::DropHiddenControls() {
    // A locked control keeps the hold, since a list around it may still take the drag; a locked
    // field loses the keyboard.
    if (held_ && !held_->IsShown()) Lift(false);
    if (field_ && !IsLive(field_.Get())) std::exchange(field_, nullptr)->LoseFocus();
}

}  // namespace wm
