#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// A swatch mixed from red, green and blue, for three sliders to drive.
class Color_Picker : public Component {
public:
    Field<Graphic> image{"image"};
    float r = 1, g = 1, b = 1;
    Color currentColor;

    void SeatR(float value) { Mix(r, value); }
    void SeatG(float value) { Mix(g, value); }
    void SeatB(float value) { Mix(b, value); }
    void SetColor();
    Color GetColor() const { return currentColor; }

private:
    void Start() override { SetColor(); }
    void Mix(float& channel, float value);
};

}  // namespace wm
