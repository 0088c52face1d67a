/*
 * Builds the small parts that go inside panels: tiles, rows of figures, tags, marks, gauges and
 * inputs. Many are put together from Panel, Row and Text, while the gauges, the slider and the
 * page dots are painted. Slider paint, dots and page buttons read the state of their control
 * whenever they run, so nothing has to tell them of a change. They hold a plain pointer or
 * reference to that control, and so must not outlive it.
 */
#include "kit/Widgets.h"

#include <algorithm>

#include "kit/Buttons.h"
#include "kit/Motion.h"
#include "kit/Panels.h"
#include "platform/draw/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace wm::kit {
namespace {

// Indexed by Currency, so the order must match that enum.
constexpr const char* currencyIcons[] = {"icons/coin", "icons/heart", "icons/fan"};

class Gauge : public Graphic {
public:
    Gauge(const Ramp& ramp, Color track) : ramp_(ramp), track_(track) { color_ = ramp.base; }

    // One colour has to give two: the highlight is mixed 35% towards a white of the same alpha, so
    // that it fades along with the body. The track stays as it is.
    void SetColor(Color color) override {
        color_ = color;
        ramp_.base = color;
        ramp_.light = Mix(color, color::white.WithAlpha(color.a), 0.35f);
    }

protected:
    Ramp ramp_;
    Color track_;
};

class StraightGauge : public Gauge {
public:
    using Gauge::Gauge;

private:
    void Draw(Painter& painter) override {
        const Rect area = LocalRect();
        const float thickness = area.Height();
        painter.FillRounded(area, theme::pill, track_);
        // At zero only the track shows. Above it the fill is at least as wide as it is high: 2% of
        // 300 by 30 is drawn 30 wide, not 6.
        if (fill_ <= 0) return;
        // Even the least progress shows as a dot.
        const Rect filled{area.min, {area.min.x + std::max(area.Width() * fill_, thickness), area.max.y}};
        painter.FillRounded(filled, theme::pill, ramp_.light, ramp_.base);
        // A shine in the upper part: 18% off the top and 62% off the bottom leave a fifth of the
        // thickness, 6 of 30.
        painter.FillRounded(filled.Inset({thickness * 0.38f, thickness * 0.18f, thickness * 0.38f, thickness * 0.62f}),
            theme::pill, color::white.WithAlpha(0.45f));
    }
};

class RoundGauge : public Gauge {
public:
    RoundGauge(const Ramp& ramp, Color track, float thickness) : Gauge(ramp, track), thickness_(thickness) {}

private:
    void Draw(Painter& painter) override {
        // The radius of the stroke's middle line: a side of 120 and a thickness of 20 give 50, so
        // the outer edge just meets the area's at 60.
        const float radius = (std::min(LocalRect().Width(), LocalRect().Height()) - thickness_) / 2;
        painter.Arc({}, radius, thickness_, 0, 360, track_);
        if (fill_ <= 0) return;
        // Runs clockwise from the top, which is 90 degrees: a quarter full ends at 0, on the
        // right.
        const float end = 90 - 360 * fill_;
        // Discs as wide as the stroke round off both ends of the arc.
        for (const float angle : {90.0f, end})
            painter.FillCircle(Direction(angle) * radius, thickness_ / 2, ramp_.base);
        painter.Arc({}, radius, thickness_, 90, end, ramp_.base);
        painter.Arc({}, radius + thickness_ / 5, thickness_ / 4, 90, end, ramp_.light);
    }

    float thickness_;
};

// The mark's centre goes on the parent's top right corner, then 12 inwards both ways.
View CornerMark(const Ramp& ramp, View content) {
    return Panel({.color = ramp.light, .bottom = ramp.base, .radius = theme::pill, .border = 4}, std::move(content))
        .Floating()
        .Pin(anchor::topRight, anchor::centre, {-12, -12});
}

}  // namespace

View IconTile(std::string_view icon, const Ramp& ramp, float side) {
    return Panel({.color = ramp.light, .bottom = ramp.base, .radius = side * 0.28f}, Picture(icon).Size(side * 0.8f))
        .Size(side);
}

// The name goes to the value and not to the row, so that a search by name finds the figure itself.
View StatRow(std::string name, const Words& caption, const Words& value, const StatStyle& style) {
    return Row({.gap = 18}, style.icon.empty() ? View() : IconTile(style.icon, style.ramp),
        Text(caption, (style.onDark ? text::captionOnDark.Sized(30) : text::body).Left()).Grow(),
        Text(value, (style.onDark ? text::valueOnDark : text::value).Right()).Named(std::move(name)));
}

View TotalRow(std::string name, const Words& caption, const Words& value) {
    return Well(Row({.gap = 18}, Text(caption, text::bodyOnDark.Left()).Grow(),
                    Text(value, text::valueOnDark.Sized(42).Right()).Named(std::move(name))),
        theme::ink, {theme::gap, 18});
}

View Divider(Color color) { return Panel({.color = color, .radius = 2}).FillWidth().Height(3); }

View Amount(Currency currency, const Words& amount, const TextStyle& style) {
    // Picture and words move as one group, so the text's alignment has to become the row's.
    const Align justify = style.align.x < 0.5f ? Align::Start : style.align.x > 0.5f ? Align::End : Align::Centre;
    return Row({.gap = style.size / 4, .justify = justify},
        Picture(currencyIcons[static_cast<int>(currency)]).Size(style.size * 1.35f), Text(amount, style.Lines(1)));
}

View PriceTag(Currency currency, const Words& amount, bool onDark) {
    return Panel({.color = onDark ? theme::night : theme::sand, .radius = theme::pill},
        Amount(currency, amount, (onDark ? text::valueOnDark : text::value).Sized(32)))
        .Padding({theme::smallGap, 6, 21, 6});
}

ViewOf<Box> Pill(const Words& words, const Ramp& ramp, float textSize) {
    // Dark words on the pale ramps, white on the others. Ramps are compared by their colours, so
    // an altered copy of `volt` gets white words.
    const Color ink = ramp == theme::volt             ? theme::cocoa
        : ramp == theme::grey || ramp == theme::frost ? theme::ink
                                                      : color::white;
    return Panel({.color = Mix(ramp.base, ramp.light, 0.4f), .bottom = ramp.base, .radius = theme::pill},
        Text(words, text::value.Sized(textSize).In(ink)))
        .Padding({textSize * 0.75f, textSize * 0.25f});
}

View Badge(const Words& count) {
    return CornerMark(theme::coral, Text(count, text::valueOnDark.Sized(27))).Height(51).Padding({17, 0});
}

View AlertDot() { return CornerMark(theme::coral, {}).Size(39).Animated(Pulse{0.15f}); }

View TickMark() { return CornerMark(theme::teal, Picture("icons/tick").Size(39)).Size(57); }

View LockMark(float side) { return Picture("icons/lock").Size(side); }

ViewOf<Graphic> Bar(const Ramp& ramp, Color track, float height) {
    return New<StraightGauge>(ramp, track).Height(height).FillWidth();
}

ViewOf<Graphic> Ring(const Ramp& ramp, float side, float thickness, Color track) {
    return New<RoundGauge>(ramp, track, thickness).Size(side);
}

ViewOf<wm::Slider> Slider(
    std::string name, const SliderRange& range, std::function<void(float)> onChanged, const Ramp& ramp, Color track) {
    constexpr float knob = 72;
    // Half the knob goes to the control and the whole to the drawing; keep both on the one
    // constant.
    auto slider = New<wm::Slider>(range, knob / 2).Named(std::move(name)).Height(theme::smallControl).FillWidth();
    slider->onChanged.Bind(std::move(onChanged));
    auto paint = [self = slider.Get(), ramp, track](Painter& painter, const Rect& area) {
        const Ramp& now = self->IsUsable() ? ramp : theme::grey;
        const Vec2 at = self->PointOf(self->Value());
        const Rect groove = Rect::Around({}, {area.Width() - theme::gap, 27});
        painter.FillRounded(groove, theme::pill, track);
        // Ends under the middle of the knob, which is painted afterwards and hides that end.
        painter.FillRounded({groove.min, {at.x, groove.max.y}}, theme::pill, now.light, now.base);
        PaintBox(painter, Rect::Around(at, {knob - 6, knob}),
            {.radius = theme::pill, .lip = 6, .lipColor = theme::grey.base, .shadow = true});
        painter.FillRounded(Rect::Around(at + Vec2{0, 3}, {39, 39}), theme::pill, now.light, now.base);
    };
    return slider.With(New<Drawing>(paint).Fill());
}

ViewOf<TextField> TextInput(
    std::string name, const Words& placeholder, int limit, std::function<void(const std::string&)> onEdited) {
    const TextStyle style = text::body.Sized(40).Left().Lines(1);
    auto field = New<TextField>(style, limit).Named(std::move(name)).Height(theme::buttonHeight).FillWidth();
    field->onEdited.Bind(std::move(onEdited));
    // Sets both colours in either case, since those of the last state would otherwise remain.
    auto outline = [](Box& box, ControlState state) {
        box.Style().borderColor = state.selected ? theme::blue.base : theme::tan;
        box.Style().color = state.usable ? color::white : theme::sand;
    };
    View hint = Text(placeholder, style.Set(Font::Regular).In(theme::grey.lip)).Fill().Margin({36, 0});
    // Must come before the return, which moves `hint` into the field.
    field->SetPlaceholder(hint.Get());
    return field.With(Panel({.radius = theme::insetRadius, .border = 4}).Fill().Styled(outline), std::move(hint));
}

View PageDots(PagedScrollList& list, Color color) {
    constexpr float stride = 33;
    auto paint = [&list, color](Painter& painter, const Rect&) {
        for (int page = 0; page < list.PageCount(); ++page) {
            // Spreads the dots evenly about the middle: three pages give -33, 0 and 33.
            const Vec2 at{stride * static_cast<float>(2 * page + 1 - list.PageCount()) / 2, 0};
            painter.FillCircle(at, page == list.Page() ? 11 : 8, page == list.Page() ? theme::volt.base : color);
        }
    };
    // The width is fixed here from the present page count, while the dots are counted at each
    // draw, so fill the list first.
    return New<Drawing>(paint).Size(stride * static_cast<float>(list.PageCount()), 27);
}

View WithPageButtons(ViewOf<PagedScrollList> list, bool dots) {
    // Taken while `list` still holds the node, which the row takes over below.
    PagedScrollList& pages = *list.Get();
    auto usableWhile = [&pages](int step) {
        return [&pages, step](Button& button, float) {
            // Locks a button at its end of the list: on the last of three pages, 2 + 1 < 3 fails
            // for "next". An empty list locks both.
            button.SetUsable(pages.Page() + step >= 0 && pages.Page() + step < pages.PageCount());
        };
    };
    return Column({.gap = 9},
        Row({.gap = theme::smallGap},
            IconButton(
                "previous", "icons/back", theme::blue, [&pages] { pages.PreviousPage(); }, theme::smallControl)
                .Animated(usableWhile(-1)),
            list.Grow().FillHeight(),
            IconButton(
                "next", "icons/next", theme::blue, [&pages] { pages.NextPage(); }, theme::smallControl)
                .Animated(usableWhile(1)))
            .Grow(),
        dots ? PageDots(pages) : View());
}

}  // namespace wm::kit
