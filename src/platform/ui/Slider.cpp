/*
 * Turns a finger's place on the track into a number. Touch, code and moved bounds all end in one
 * method, which limits and stores the value before it tells the listeners, so they read the new
 * state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace wm {

Slider::Slider(const SliderRange& range, float endInset) : range_(range), endInset_(endInset) {
    Change(range.value, false);
}

void Slider::SetBounds(float min, float max) {
    range_.min = min;
    range_.max = max;
    Change(range_.value, true);
}

void Slider::Change(float value, bool report) {
    value = Clamp(value, range_.min, std::max(range_.min, range_.max));
    if (range_.whole) value = std::nearbyint(value);
    const bool changed = std::exchange(range_.value, value) != value;
    // Sent even if the value stays, since a moved bound shifts the knob: 5 sits at 0.5 in 0 to 10,
    // but at 0.25 in 0 to 20.
    onMoved(Fraction());
    if (changed && report) onChanged(value);
}

float Slider::FractionOf(float value) const {
    // An empty range would divide by zero, so the knob sits at the start.
    return range_.max > range_.min ? Clamp01((value - range_.min) / (range_.max - range_.min)) : 0;
}

float Slider::Fraction() const { return FractionOf(range_.value); }

Vec2 Slider::PointOf(float value) const { return Track().At({FractionOf(value), 0.5f}); }

void Slider::OnPress(Vec2 at) {
    SetPressed(true);
    OnDrag(at);
}

void Slider::OnDrag(Vec2 at) {
    const float fraction = (at.x - Track().min.x) / Track().Width();
    // The ends are met exactly, whatever the rounding.
    SetValue(fraction > 0.99999f  ? range_.max
            : fraction < 0.00001f ? range_.min
                                  : Lerp(range_.min, range_.max, fraction));
}

}  // namespace wm
