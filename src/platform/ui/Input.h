#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/TextField.h"

namespace wm {

/// The topmost node that takes a touch at a point of the canvas, or null.
Node* HitTest(Vec2 canvas);
/// The node itself, or the nearest control around it, or null.
Control* ControlOf(Node* node);

/// Takes one finger and the keyboard to the controls of the current scene. Points are on the canvas.
class Input {
public:
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at);
    /// Lets go of a press whose release will not come, without a tap.
    void Cancel() { Lift(false); }
    bool IsDown() const { return isDown_; }
    void Wheel(float notches);
    void Type(std::string_view text);
    void PressKey(Key key);

    /// Since the last frame.
    bool WasPressed(Key key) const;
    void EndFrame() { pressedKeys_.clear(); }

    bool IsTyping() const { return field_ && field_->IsSelected(); }
    /// Takes the finger and the keyboard from controls that have been hidden or locked.
    void DropHiddenControls();

private:
    void HandOverDrag(Vec2 at);
    void Lift(bool tapped);

    Ref<Control> held_;
    Ref<Control> hovered_;
    Ref<TextField> field_;
    std::vector<Key> pressedKeys_;
    Vec2 pointer_;
    Vec2 pressedAt_;
    bool isDown_ = false;
    bool isDragging_ = false;
};

}  // namespace wm
