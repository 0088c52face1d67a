#pragma once

#include <array>
#include <string>

#include "platform/scene/Color.h"
#include "platform/ui/Slider.h"
#include "platform/ui/View.h"

namespace wm {

/// Three sliders named "hue", "saturation" and "value", one under the other, each painted with the colours it leads
/// to. It is 288 units high and takes the width it is given.
class ColorPicker : public Node {
public:
    explicit ColorPicker(Color color = color::white);

    /// Only real changes: by touch, by `SetCurrentColor` or by code that moves one of the sliders.
    Event<Color> onChanged;

    Color CurrentColor() const { return color_; }
    void SetCurrentColor(Color color);
    void SetCurrentColorSilently(Color color);

    /// Each runs from 0 to 1.
    Slider& Hue() const { return *sliders_[0]; }
    Slider& Saturation() const { return *sliders_[1]; }
    Slider& Value() const { return *sliders_[2]; }

private:
    class Band;

    Hsv SliderValues() const;
    void SlidersMoved();

    std::array<Slider*, 3> sliders_{};
    Color color_;
};

inline ViewOf<ColorPicker> PickColor(std::string name, Color color = color::white) {
    return New<ColorPicker>(color).Named(std::move(name));
}

}  // namespace wm
