#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Node.h"

namespace wm {

/// A node with a colour and a fill: pictures, boxes, bars, rings and labels.
class Graphic : public Node {
public:
    /// A label's ink; for the others a tint that is multiplied in.
    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    /// How much of it is drawn; held to 0..1.
    float GetFill() const { return fill_; }
    void SetFill(float fill) { fill_ = Clamp01(fill); }

protected:
    Color color_ = color::white;
    float fill_ = 1;
};

}  // namespace wm
