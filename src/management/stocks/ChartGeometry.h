#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/scene/Geometry.h"

// The shapes of a price chart, in data units: x counts ticks and y is the price.
namespace wm {

struct Candle {
    float x_min = 0, x_max = 0;  ///< Its first and last tick; it stands on the last.
    float y_min = 0, y_max = 0;
    float y_opn = 0, y_cls = 0;

    bool IsRising() const { return y_opn <= y_cls; }
    void Follow(float price);
};

/// The stretch of the area plot between two neighbouring ticks.
struct Polygon {
    float x_left = 0, x_right = 0;
    float y_left = 0, y_right = 0;

    struct Patch {
        std::array<Vec2, 4> corners;  ///< A triangle repeats a corner.
        bool isAbove;
    };
    /// What lies between it and the cut level: one quad, or two triangles where it touches or crosses.
    std::vector<Patch> Fill(float cut) const;
};

/// Ticks after the last complete candle belong to none.
std::vector<Candle> BuildCandles(std::span<const float> prices, int ticksPerCandle);
/// The segments between the last `ticks` prices.
std::vector<Polygon> BuildPolygons(std::span<const float> prices, int ticks);
/// For each tick from `points` on, the mean of the `points` prices before it.
std::vector<float> MovingAverage(std::span<const float> prices, int points);

/// The bounds of the last `ticksToShow` + 1 shapes, of which there must be at least one.
Rect WindowOf(std::span<const Candle> candles, int ticksToShow);
Rect WindowOf(std::span<const Polygon> polygons, int ticksToShow);

}  // namespace wm
