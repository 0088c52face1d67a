/*
 * Paints the chart afresh on each draw from the data that Chart holds, and changes none of it.
 * Glide moves a window in data units towards the chart's limits every frame; Map turns data points
 * into positions through that window, and Level does the same for a price but keeps it in sight.
 * Draw lays down the layers from the grid up to the cross-hair, so later ones cover earlier ones.
 * The pointer is remembered as a horizontal position alone, and the cross-hair looks up the
 * nearest candle when it is drawn.
 */
#include "management/screens/ChartView.h"

#include <algorithm>
#include <cmath>

#include "kit/Theme.h"
#include "management/stocks/ChangeColors.h"
#include "management/stocks/Chart.h"
#include "platform/Portable.h"
#include "platform/draw/Painter.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

// Five steps between the lowest and the highest price, hence six lines.
constexpr int nb_div = 5;
constexpr float axisWidth = 150;  // For the prices, at the right.
constexpr float figureSize = 26;
// Per second: at 60 frames a second a frame covers 1 - exp(-9 / 60), about 14 percent of the way
// left.
constexpr float glideRate = 9;

std::string WholePrice(float price) { return "$" + std::to_string(RoundToInt(price)); }

Color Trend(bool isRising) { return isRising ? Chart::colUP : Chart::colDOWN; }

void DrawTag(Painter& painter, Vec2 centre, float price, Color color) {
    painter.FillRounded(Rect::Around(centre, {axisWidth - 24, 39}), 12, color);
    painter.Text(WholePrice(price), centre, anchor::centre, figureSize, color::white, Font::Black);
}

}  // namespace

ChartView::ChartView(const Chart& chart, const ChangeColors& colors) : chart_(chart), colors_(colors) {
    SetClips(true);
    onTouch.Bind([this](Vec2 at) { pointerX_ = at.x; });
    onHover.Bind([this](bool inside, Vec2 at) { pointerX_ = inside ? std::optional(at.x) : std::nullopt; });
    // Forgetting the window makes the next Glide start at the target; otherwise the plot would
    // slide in from where it stood when last shown.
    WhenShown([this] {
        window_.reset();
        pointerX_.reset();
    });
    EachFrame([this](float seconds) { Glide(seconds); });
}

void ChartView::Glide(float seconds) {
    time_ += seconds;
    const Rect target{{chart_.xmin, chart_.ymin}, {chart_.xmax, chart_.ymax}};
    const Rect now = window_.value_or(target);
    // The exponential makes the speed independent of the frame rate: two frames of half the length
    // leave the same distance as one whole frame. With no window yet, both ends of the Lerp are
    // the target.
    const float share = 1 - std::exp(-glideRate * seconds);
    window_ = Rect{Lerp(now.min, target.min, share), Lerp(now.max, target.max, share)};
}

Rect ChartView::Window() const {
    return window_.value_or(Rect{{chart_.xmin, chart_.ymin}, {chart_.xmax, chart_.ymax}});
}

// Leaves 210 free at the right: 150 for the axis and 60 between it and the newest point.
Rect ChartView::PlotArea() const { return LocalRect().Inset({18, 54, axisWidth + 60, 54}); }

// Divides by the sides of the window, so neither may be 0; Draw checks that beforehand. In a
// window from 10 to 30, x = 15 lies at 5 / 20, a quarter of the plot's width.
Vec2 ChartView::Map(Vec2 point) const {
    const Rect window = Window();
    const Vec2 offset = point - window.min;
    return PlotArea().At({offset.x / window.Width(), offset.y / window.Height()});
}

// The 0 is a dummy, as only the height is used. A price beyond the window rests 24 inside the
// edge, so its line and tag stay visible.
float ChartView::Level(float price) const {
    const Rect bounds = LocalRect().Inset(24);
    return Clamp(Map({0, price}).y, bounds.min.y, bounds.max.y);
}

// With a plot 1000 wide, a window of 100 and 5 ticks to a candle, the pitch is 50 and the body 33,
// which leaves about a third as a gap.
float ChartView::CandleWidth() const {
    const float pitch = PlotArea().Width() * static_cast<float>(chart_.ticksPerCandle) / Window().Width();
    return Clamp(0.66f * pitch, 3, 84);
}

void ChartView::Draw(Painter& painter) {
    if (!chart_.HasPlot() || Window().IsEmpty()) return;
    // Saved before clipping and put back at the end, so that the clip does not reach what is
    // painted next.
    const Painter::State outside = painter.state;
    painter.Clip(LocalRect());
    DrawGrid(painter);
    DrawCandles(painter);
    DrawArea(painter);
    DrawAverage(painter);

    const Chart::Series& series = chart_.Current();
    // An entry price is expected to come with its trading state: back() needs tradingState to have
    // an element as well.
    if (!chart_.y_BuySell.empty()) {
        DrawPriceLine(painter, chart_.y_BuySell.back(), Trend(chart_.tradingState.back() > 0), false);
    }
    // Candles are judged by the last one's own direction; without candles the live price is
    // compared with the cut level.
    const bool isRising = series.candles.empty() ? series.y_value >= chart_.y_cut : series.candles.back().IsRising();
    DrawPriceLine(painter, series.y_value, Trend(isRising), true);
    DrawOverLine(painter);
    painter.state = outside;
}

void ChartView::DrawGrid(Painter& painter) const {
    const ChangeColors::Palette& palette = colors_.Current();
    const Rect area = LocalRect();
    const float axis = area.max.x - axisWidth;
    constexpr int columns = 8;
    for (int column = 1; column <= columns; ++column) {
        // The last column falls exactly on the axis and is drawn at full strength to set off the
        // prices.
        const float x = Lerp(area.min.x, axis, static_cast<float>(column) / columns);
        painter.Line(
            {x, area.min.y}, {x, area.max.y}, 2, palette.menuLinesColor.WithAlpha(column == columns ? 1 : 0.4f));
    }
    const float tagLevel = Level(chart_.Current().y_value);
    for (int line = 0; line <= nb_div; ++line) {
        const float price = Lerp(Window().min.y, Window().max.y, static_cast<float>(line) / nb_div);
        const float y = Level(price);
        painter.Line({area.min.x, y}, {axis, y}, 2, palette.menuLinesColor);
        // A figure is left out where the live price's tag would touch it: half the tag's 39 and
        // half the figure's 26 make 32.5.
        if (std::abs(y - tagLevel) < 33) continue;
        painter.Text(WholePrice(price), {axis + axisWidth / 2, y}, anchor::centre, figureSize, palette.textColor);
    }
}

void ChartView::DrawCandles(Painter& painter) const {
    const float width = CandleWidth();
    for (const Candle& candle : chart_.Current().candles) {
        if (candle.x_max < Window().min.x) continue;
        const Color color = Trend(candle.IsRising());
        painter.Line(
            Map({candle.x_max, candle.y_min}), Map({candle.x_max, candle.y_max}), Clamp(width / 7, 2, 6), color);
        const Vec2 open = Map({candle.x_max, candle.y_opn}), close = Map({candle.x_max, candle.y_cls});
        // At least 4 high, so that a candle that closes where it opened can still be seen.
        const Rect body = Rect::Around((open + close) / 2, {width, std::max(std::abs(open.y - close.y), 4.0f)});
        // The corner radius never exceeds half a side: a body 3 wide gets 1.5.
        painter.FillRounded(
            body, std::min({5.0f, width / 2, body.Height() / 2}), Mix(color, color::white, 0.2f), color);
    }
}

void ChartView::DrawArea(Painter& painter) const {
    const std::vector<Polygon>& polygons = chart_.Current().polygons;
    const float cut = chart_.y_cut;
    // All fills come first and the outlines in a second pass, so that no fill covers a neighbour's
    // line.
    for (const Polygon& polygon : polygons) {
        for (const Polygon::Patch& patch : polygon.Fill(cut)) {
            // The fill pales towards the cut level, or towards the edge when that lies out of sight.
            const auto corner = [&](std::size_t at) {
                const Vec2 point = patch.corners[at];
                const float y = Clamp(Map(point).y, LocalRect().min.y, LocalRect().max.y);
                // The distance from the cut level as a share of the height: a quarter gives an
                // opacity of 0.1 + 0.15 = 0.25.
                const float depth = std::abs(y - Level(cut)) / LocalRect().Height();
                return ColoredPoint{{Map(point).x, y}, Trend(patch.isAbove).WithAlpha(0.1f + 0.6f * depth)};
            };
            painter.Quad(corner(0), corner(1), corner(2), corner(3));
        }
    }
    for (const Polygon& polygon : polygons) {
        // Compares the middle of the segment with the cut without dividing: 90 and 120 against a
        // cut of 100 give 210 >= 200, so it counts as rising.
        const Color color = Trend(polygon.y_left + polygon.y_right >= 2 * cut);
        const Vec2 right = Map({polygon.x_right, polygon.y_right});
        painter.Line(Map({polygon.x_left, polygon.y_left}), right, 5, color);
        // A radius of half the line's width rounds off the joint with the next segment.
        painter.FillCircle(right, 2.5f, color);
    }
}

void ChartView::DrawAverage(Painter& painter) const {
    const std::vector<float>& means = chart_.Current().y_mean;
    const auto point = [&](std::size_t at) {
        // The first mean belongs to x = SMAPoints, so with 20 points means[3] is drawn at 23.
        return Vec2{static_cast<float>(at) + static_cast<float>(chart_.SMAPoints), means[at]};
    };
    // Starts at 1 because a segment needs its predecessor; with fewer than two means nothing is
    // drawn.
    for (std::size_t at = 1; at < means.size(); ++at) {
        if (point(at).x <= Window().min.x || point(at).x > Window().max.x) continue;
        painter.Line(Map(point(at - 1)), Map(point(at)), 4, theme::volt.base);
    }
}

/// The live price is dashed and tagged on the axis; an entry price is solid and tagged at the left.
void ChartView::DrawPriceLine(Painter& painter, float price, Color color, bool isDashed) const {
    const Rect area = LocalRect();
    const float axis = area.max.x - axisWidth;
    const float y = Level(price);
    if (!isDashed) {
        painter.Line({area.min.x, y}, {axis, y}, 3, color);
        return DrawTag(painter, {area.min.x + axisWidth / 2, y}, price, color);
    }
    constexpr float dash = 15;
    // Dashes run leftwards from the axis, 15 drawn and 15 left out.
    for (float x = axis; x > area.min.x; x -= 2 * dash) painter.Line({x - dash, y}, {x, y}, 3, color);
    DrawTag(painter, {axis + axisWidth / 2, y}, price, color);

    const Chart::Series& series = chart_.Current();
    // Without candles the tip is the end of the last polygon, so the series must hold at least one
    // of the two.
    const Vec2 tip{
        Map({series.candles.empty() ? series.polygons.back().x_right : series.candles.back().x_max, 0}).x, y};
    // Once a second the ring grows from 9 to 33 while it fades from 0.6 to nothing.
    const float beat = std::fmod(time_, 1.0f);
    painter.FillCircle(tip, 9 + 24 * beat, color.WithAlpha(0.6f * (1 - beat)));
    painter.FillCircle(tip, 7, colors_.Current().textColor_selected);
}

/// The high and the low at the ends of the wick, the open and the close beside the body.
void ChartView::DrawOverLine(Painter& painter) const {
    const std::vector<Candle>& candles = chart_.Current().candles;
    // The search below needs at least one candle, since its result is dereferenced.
    if (!pointerX_ || candles.empty()) return;
    const auto distance = [this](const Candle& candle) { return std::abs(Map({candle.x_max, 0}).x - *pointerX_); };
    const Candle& candle = *ranges::min_element(candles, {}, distance);
    const float x = Map({candle.x_max, 0}).x;
    const Rect area = LocalRect();
    painter.Line({x, area.min.y}, {x, area.max.y}, 2, colors_.Current().textColor);

    constexpr float tagHeight = 42;
    const float inside = Clamp(x, area.min.x + axisWidth / 2, area.max.x);
    DrawTag(painter, {inside, Level(candle.y_max) + 27}, candle.y_max, theme::slate);
    DrawTag(painter, {inside, Level(candle.y_min) - 27}, candle.y_min, theme::slate);
    // minmax returns references here; they stay valid because they point into the candle, not to
    // temporaries.
    const auto [bottom, top] = std::minmax(candle.y_opn, candle.y_cls);
    // Comes to inside plus or minus 138: to the right of the candle when x is negative, otherwise
    // to the left. With x and inside at -200 the tags sit at -62.
    const float beside = x + (x < 0 ? 1.0f : -1.0f) * (axisWidth - 12) + (inside - x);
    const float middle = (Level(top) + Level(bottom)) / 2;
    // At least 21 each way puts the centres 42 apart, so two tags 39 high do not overlap even when
    // open and close are equal.
    const float reach = std::max(Level(top) - middle, tagHeight / 2);
    DrawTag(painter, {beside, middle + reach}, top, Trend(candle.IsRising()));
    DrawTag(painter, {beside, middle - reach}, bottom, Trend(candle.IsRising()));
}

}  // namespace wm
