#pragma once

#include "platform/draw/Font.h"
#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"

namespace wm {

/// How a label writes. Take one from the theme and vary it: `text::body.Sized(36).In(theme::mist).Left()`.
struct TextStyle {
    float size = 32;
    Font font = Font::Bold;
    Color color = color::white;
    Vec2 align = anchor::centre;
    int maxLines = 0;     ///< 0 for as many as there is room for.
    float smallest = 30;  ///< The floor when it shrinks to fit.
    Color shadow = color::clear;
    Color outline = color::clear;
    bool lettering = false;  ///< Part of a picture, like the logo on a frame: may be tiny and may lie under things.

    // Written before its callers: some compilers cannot yet evaluate a template member defined later in the class.
    template <class T>
    constexpr TextStyle Changed(T TextStyle::*member, T value) const {
        TextStyle style = *this;
        style.*member = value;
        return style;
    }

    constexpr TextStyle Sized(float value) const { return Changed(&TextStyle::size, value); }
    constexpr TextStyle In(Color value) const { return Changed(&TextStyle::color, value); }
    constexpr TextStyle Set(Font value) const { return Changed(&TextStyle::font, value); }
    constexpr TextStyle Aligned(Vec2 value) const { return Changed(&TextStyle::align, value); }
    constexpr TextStyle Left() const { return Aligned(anchor::left); }
    constexpr TextStyle Right() const { return Aligned(anchor::right); }
    constexpr TextStyle Lines(int value) const { return Changed(&TextStyle::maxLines, value); }
    constexpr TextStyle Shadowed(Color value) const { return Changed(&TextStyle::shadow, value); }
    constexpr TextStyle Outlined(Color value) const { return Changed(&TextStyle::outline, value); }
    constexpr TextStyle Lettering() const {
        return Changed(&TextStyle::lettering, true).Changed(&TextStyle::smallest, 4.0f).Lines(1);
    }
};

}  // namespace wm
