#pragma once

#include "platform/ui/Control.h"

namespace wm {

struct SliderRange {
    float min = 0;
    float max = 1;
    float value = 0;
    bool whole = false;  ///< Rounds to whole numbers, half to even.
};

/// Picks a number between two bounds, from left to right.
class Slider : public Control {
public:
    /// The knob's centre stops `endInset` short of each end.
    explicit Slider(const SliderRange& range = {}, float endInset = 0);

    /// Only real changes: by touch, by code or by a moved bound, also while hidden or locked.
    Event<float> onChanged;
    /// For the look: the knob's place from 0 to 1, whenever it may have moved.
    Event<float> onMoved;

    float Value() const { return range_.value; }
    void SetValue(float value) { Change(value, true); }
    void SetValueSilently(float value) { Change(value, false); }
    float Min() const { return range_.min; }
    float Max() const { return range_.max; }
    void SetMin(float min) { SetBounds(min, range_.max); }
    void SetMax(float max) { SetBounds(range_.min, max); }
    /// While the minimum lies above the maximum, the value rests on the minimum.
    void SetBounds(float min, float max);
    float Fraction() const;
    /// Where a finger must be for that value.
    Vec2 PointOf(float value) const;

    const char* Kind() const override { return "slider"; }
    void OnPress(Vec2 at) override;
    void OnDrag(Vec2 at) override;
    void OnRelease(bool) override { SetPressed(false); }
    bool WantsDrag(Vec2) const override { return true; }

private:
    void Change(float value, bool report);
    float FractionOf(float value) const;
    Rect Track() const { return LocalRect().Inset({endInset_, 0}); }

    SliderRange range_;
    float endInset_;
};

}  // namespace wm
