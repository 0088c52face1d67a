#pragma once

#include <optional>

#include "platform/scene/Color.h"
#include "platform/ui/Control.h"

namespace wm {

class ChangeColors;
class Chart;
struct Candle;

/// Paints a chart: grid, candles or area, moving average, price and trading lines, and a cross-hair on the candle under
/// the pointer. Its window glides after the chart's, so that a new candle does not make the plot jump.
class ChartView : public TouchArea {
public:
    ChartView(const Chart& chart, const ChangeColors& colors);

private:
    void Glide(float seconds);
    Rect Window() const;
    Rect PlotArea() const;
    /// From data units to its own.
    Vec2 Map(Vec2 point) const;
    /// The height of a price, held inside the plot.
    float Level(float price) const;
    float CandleWidth() const;

    void Draw(Painter& painter) override;
    void DrawGrid(Painter& painter) const;
    void DrawCandles(Painter& painter) const;
    void DrawArea(Painter& painter) const;
    void DrawAverage(Painter& painter) const;
    void DrawPriceLine(Painter& painter, float price, Color color, bool isDashed) const;
    void DrawOverLine(Painter& painter) const;

    const Chart& chart_;
    const ChangeColors& colors_;
    std::optional<Rect> window_;
    std::optional<float> pointerX_;
    float time_ = 0;
};

}  // namespace wm
