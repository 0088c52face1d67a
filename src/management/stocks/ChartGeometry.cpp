/*
 * Turns a list of prices into candles, area segments and moving averages, and finds the window
 * that frames the latest shapes. The functions keep no state: Chart passes in its prices and
 * stores what comes back. Tick numbers serve directly as x, so shapes built from the same prices
 * line up.
 */
#include "management/stocks/ChartGeometry.h"
#include "platform/Portable.h"

#include <algorithm>
#include <limits>

namespace wm {
namespace {

/// A window is never flatter or narrower than this.
constexpr float thinnest = 0.01f;

template <class Shape, class BoundsOf>
Rect Window(std::span<const Shape> shapes, int ticksToShow, BoundsOf boundsOf) {
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first shape replaces all four bounds.
    Rect window{{far, far}, {-far, -far}};
    for (const Shape& shape : shapes.last(std::min(shapes.size(), static_cast<std::size_t>(ticksToShow) + 1))) {
        const Rect bounds = boundsOf(shape);
        window.min = {std::min(window.min.x, bounds.min.x), std::min(window.min.y, bounds.min.y)};
        window.max = {std::max(window.max.x, bounds.max.x), std::max(window.max.y, bounds.max.y)};
    }
    // A price that never moved would give a window of no height, and scaling by it would divide by
    // zero.
    window.max = {std::max(window.max.x, window.min.x + thinnest), std::max(window.max.y, window.min.y + thinnest)};
    return window;
}

}  // namespace

// The opening price stays, so a live price can turn a rising candle into a falling one.
void Candle::Follow(float price) {
    y_cls = price;
    y_max = std::max(y_max, price);
    y_min = std::min(y_min, price);
}

std::vector<Polygon::Patch> Polygon::Fill(float cut) const {
    const Vec2 left{x_left, y_left}, right{x_right, y_right};
    const Vec2 leftFoot{x_left, cut}, rightFoot{x_right, cut};
    const bool startsAbove = y_left >= cut;
    // A positive product means that both ends lie strictly on the same side of the cut.
    if ((y_left - cut) * (y_right - cut) > 0) return {{{left, right, rightFoot, leftFoot}, startsAbove}};

    // Equal ends can get here only when both lie on the cut, where the division would be 0 by 0.
    // Otherwise, ends of 90 and 110 with a cut of 100 give 0.5, a crossing halfway along.
    const float share = y_left == y_right ? 0 : (cut - y_left) / (y_right - y_left);
    const Vec2 crossing{Lerp(x_left, x_right, share), cut};
    // An end exactly on the cut leaves the second patch without area; it simply takes the opposite
    // side.
    const bool endsAbove = y_right == cut ? !startsAbove : y_right > cut;
    return {{{left, crossing, crossing, leftFoot}, startsAbove}, {{crossing, right, rightFoot, crossing}, endsAbove}};
}

std::vector<Candle> BuildCandles(std::span<const float> prices, int ticksPerCandle) {
    const auto length = static_cast<std::size_t>(ticksPerCandle);
    std::vector<Candle> candles;
    // The length must be at least 1, or the loop would not advance. With 25 prices and a length of
    // 10, candles cover ticks 0 to 9 and 10 to 19, and the last five are left out.
    for (std::size_t first = 0; first + length <= prices.size(); first += length) {
        const std::span<const float> ticks = prices.subspan(first, length);
        const auto [low, high] = ranges::minmax(ticks);
        candles.push_back({static_cast<float>(first), static_cast<float>(first + length - 1), low, high, ticks.front(),
            ticks.back()});
    }
    return candles;
}

std::vector<Polygon> BuildPolygons(std::span<const float> prices, int ticks) {
    // Taking the smaller count keeps the unsigned subtraction from wrapping. For 200 prices and 30
    // ticks it starts at 170 and yields 29 segments.
    const std::size_t first = prices.size() - std::min(prices.size(), static_cast<std::size_t>(ticks));
    std::vector<Polygon> polygons;
    for (std::size_t tick = first; tick + 1 < prices.size(); ++tick) {
        polygons.push_back({static_cast<float>(tick), static_cast<float>(tick + 1), prices[tick], prices[tick + 1]});
    }
    return polygons;
}

std::vector<float> MovingAverage(std::span<const float> prices, int points) {
    const auto length = static_cast<std::size_t>(points);
    std::vector<float> means;
    double sum = 0;
    for (std::size_t tick = 0; tick < prices.size(); ++tick) {
        // The mean is stored before the current price is added, so it covers earlier ticks only.
        // Prices 1, 3, 5, 7 with 2 points give 2 and 4, which belong to ticks 2 and 3.
        if (tick >= length) {
            means.push_back(static_cast<float>(sum / points));
            sum -= prices[tick - length];
        }
        sum += prices[tick];
    }
    return means;
}

Rect WindowOf(std::span<const Candle> candles, int ticksToShow) {
    return Window(candles, ticksToShow, [](const Candle& candle) {
        return Rect{{candle.x_min, candle.y_min}, {candle.x_max, candle.y_max}};
    });
}

Rect WindowOf(std::span<const Polygon> polygons, int ticksToShow) {
    return Window(polygons, ticksToShow, [](const Polygon& polygon) {
        const auto [low, high] = std::minmax(polygon.y_left, polygon.y_right);
        // The extra tick leaves room to the right of the latest price.
        return Rect{{polygon.x_left, low}, {polygon.x_right + 1, high}};
    });
}

}  // namespace wm
