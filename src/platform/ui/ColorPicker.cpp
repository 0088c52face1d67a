/*
 * Builds a colour picker from three sliders, each painting the colours along its own range. A
 * moved slider comes back through SlidersMoved, which turns all three values into one colour and
 * reports it if it differs. Setting a colour goes the other way and writes the sliders silently,
 * so that no half-updated mix of them is reported.
 */
#include "platform/ui/ColorPicker.h"

#include "platform/draw/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace wm {
namespace {

enum Channel { hue, saturation, value };

constexpr float bandHeight = Scene::fingertip, trackHeight = 44, knobRadius = 34;
constexpr int gradientSteps = 12;
/// Below this a saturation or value hides the hue.
constexpr float faint = 0.08f;

}  // namespace

class ColorPicker::Band : public Slider {
public:
    Band(ColorPicker& picker, Channel channel) : Slider({}, knobRadius), picker_(picker), channel_(channel) {}

    /// Whoever reaches for a hue wants to see it, so white and black give way.
    void OnPress(Vec2 at) override {
        if (channel_ == hue) {
            for (Slider* other : {&picker_.Saturation(), &picker_.Value()}) {
                // From black, with both at 0, each rises to 0.85; from white only the saturation
                // does, as the value is already 1.
                if (other->Value() < faint) other->SetValue(0.85f);
            }
        }
        Slider::OnPress(at);
    }

private:
    Color ColorAt(float fraction) const {
        const Hsv now = picker_.SliderValues();
        // Fixed saturation and value keep the rainbow visible even while the current colour is
        // grey or black.
        if (channel_ == hue) return FromHsv({fraction, 0.85f, 1});
        return FromHsv(channel_ == saturation ? Hsv{now.h, fraction, now.v} : Hsv{now.h, now.s, fraction});
    }

    void Draw(Painter& painter) override {
        const Vec2 start = PointOf(0), end = PointOf(1), half{0, trackHeight / 2};
        // The track runs 22 units past both end points, where the two circles round it off.
        const Rect track{start - Vec2{half.y, half.y}, end + Vec2{half.y, half.y}};
        painter.FillRounded(track.Grown(4), trackHeight, color::white.WithAlpha(0.35f));
        painter.FillCircle(start, half.y, ColorAt(0));
        painter.FillCircle(end, half.y, ColorAt(1));
        for (int step = 0; step < gradientSteps; ++step) {
            // Each piece of the hue band spans a twelfth of the colour circle, so red, green and
            // blue, at 0, 1/3 and 2/3, fall on piece edges and are shown exactly.
            const float from = static_cast<float>(step) / gradientSteps, to = from + 1.0f / gradientSteps;
            const Vec2 left = Lerp(start, end, from), right = Lerp(start, end, to);
            painter.Quad({left - half, ColorAt(from)}, {right - half, ColorAt(to)}, {right + half, ColorAt(to)},
                {left + half, ColorAt(from)});
        }
        const Vec2 knob = PointOf(Value());
        painter.FillCircle(knob - Vec2{0, 4}, knobRadius + 2, color::black.WithAlpha(0.35f));
        painter.FillCircle(knob, knobRadius, color::white);
        painter.FillCircle(knob, knobRadius - 6, color::black.WithAlpha(0.25f));
        painter.FillCircle(knob, knobRadius - 8, ColorAt(Value()));
    }

    ColorPicker& picker_;
    Channel channel_;
};

ColorPicker::ColorPicker(Color color) {
    constexpr const char* names[] = {"hue", "saturation", "value"};
    Node& column = Add(Column({}).FillWidth());
    for (Channel channel : {hue, saturation, value}) {
        // The channel doubles as the index that Hue(), Saturation() and Value() read, so the
        // enum's order must match theirs.
        sliders_[channel] = &column.Add(New<Band>(*this, channel).Named(names[channel]).Height(bandHeight));
        sliders_[channel]->onChanged.Bind([this](float) { SlidersMoved(); });
    }
    SetCurrentColorSilently(color);
}

void ColorPicker::SetCurrentColor(Color color) {
    if (color == color_) return;
    SetCurrentColorSilently(color);
    onChanged(color);
}

void ColorPicker::SetCurrentColorSilently(Color color) {
    // Kept as given rather than worked out again from the sliders, so rounding in the conversion
    // cannot alter it.
    color_ = color;
    const Hsv hsv = ToHsv(color);
    // A grey has no hue of its own: the slider stays where it is.
    if (hsv.s > 0) Hue().SetValueSilently(hsv.h);
    Saturation().SetValueSilently(hsv.s);
    Value().SetValueSilently(hsv.v);
}

Hsv ColorPicker::SliderValues() const { return {Hue().Value(), Saturation().Value(), Value().Value()}; }

void ColorPicker::SlidersMoved() {
    const Color color = FromHsv(SliderValues());
    // A slider can move without changing the colour: at saturation 0 each hue gives the same grey,
    // and nothing is reported.
    if (color == color_) return;
    color_ = color;
    onChanged(color);
}

}  // namespace wm
