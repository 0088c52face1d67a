/*
 * Keeps the plotted shapes and the visible window in step with the prices and the player's view
 * settings. Rebuild makes the shapes of the current mode anew, then the window and the average;
 * Replot is the cheaper path for a live tick. Changes of zoom, candle size or mode go through
 * Rebuild, while the indicator settings touch only the average.
 */
#include <algorithm>

#include "management/stocks/Chart.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

constexpr int fewestCandles = 5, fewestAreaTicks = 25, areaZoomStep = 10;
constexpr int fewestAveragePoints = 5;

}  // namespace

bool Chart::HasPlot() const { return !Current().candles.empty() || !Current().polygons.empty(); }

// The prices themselves stay, so Rebuild can always start from them.
void Chart::ClearPlot() {
    Current().candles.clear();
    Current().polygons.clear();
    Current().y_mean.clear();
}

void Chart::Rebuild() {
    ClearPlot();
    Series& series = Current();
    if (plotMode == PlotMode::candles) {
        series.candles = BuildCandles(series.y_lastValue, ticksPerCandle);
    } else {
        series.polygons = BuildPolygons(series.y_lastValue, ticksToShow);
    }
    PlotChartParam();
    UpdateAverage();
}

void Chart::Replot() {
    const int ticks = static_cast<int>(Current().y_lastValue.size());
    // With candles of 10 ticks, the rebuild comes at 201, 211 and so on, one tick after a candle
    // is complete. The area moves on with each tick, so it is rebuilt every time.
    if (plotMode == PlotMode::polygon || ticks % ticksPerCandle == 1) Rebuild();
    FollowPrice();
}

/// The last complete candle shows the live price until the next rebuild gives it back its own ticks.
void Chart::FollowPrice() {
    Series& series = Current();
    if (!series.candles.empty()) series.candles.back().Follow(series.y_value);
    // The window only widens here; it can shrink again when PlotChartParam next runs.
    ymin = std::min(ymin, series.y_value);
    ymax = std::max(ymax, series.y_value);
}

void Chart::PlotChartParam() {
    // WindowOf needs at least one shape, so without any the last window stays.
    if (!HasPlot()) return;
    const Series& series = Current();
    const Rect window =
        plotMode == PlotMode::candles ? WindowOf(series.candles, ticksToShow) : WindowOf(series.polygons, ticksToShow);
    xmin = window.min.x;
    xmax = window.max.x;
    ymin = window.min.y;
    ymax = window.max.y;
}

void Chart::UpdateAverage() {
    Series& series = Current();
    series.y_mean.clear();
    if (selectedIndicator == Indicator::SMA) series.y_mean = MovingAverage(series.y_lastValue, SMAPoints);
}

void Chart::ChangeZoom(int steps) {
    const bool isCandles = plotMode == PlotMode::candles;
    const int ticks = static_cast<int>(Current().y_lastValue.size());
    const int most = isCandles ? ticks / ticksPerCandle : ticks;
    const int wanted = ticksToShow + steps * (isCandles ? ticksPerCandle : areaZoomStep);
    // The lower limit is applied last and wins if the history is too short. With 200 ticks in
    // candles of 10, one step up from 30 asks for 40 and gets 20, all there are.
    ticksToShow = std::max(std::min(wanted, most), isCandles ? fewestCandles : fewestAreaTicks);
    Rebuild();
}

void Chart::ChangeCandleSize(int ticks) {
    if (plotMode != PlotMode::candles || ticks < 1) return;
    ticksPerCandle = ticks;
    Rebuild();
}

void Chart::ChangeCandlesPolygon() {
    // ticksToShow is carried over but changes its unit: 30 candles become 30 ticks.
    plotMode = plotMode == PlotMode::candles ? PlotMode::polygon : PlotMode::candles;
    Rebuild();
}

void Chart::ChangeCut(std::string_view text) { y_cut = ParseNumber(text).value_or(y_cut); }

void Chart::ChangeIndicator(bool on) {
    selectedIndicator = on ? Indicator::SMA : Indicator::none;
    UpdateAverage();
}

void Chart::ChangeMACD(TextField& field) {
    const std::optional<float> points = ParseNumber(field.GetText());
    if (!points) return;
    // Fractions are cut off, so 7.9 gives 7. An entry of 3 is raised to 5, and the field is
    // rewritten to show the value in use.
    SMAPoints = TruncateToInt(*points);
    if (SMAPoints < fewestAveragePoints) {
        SMAPoints = fewestAveragePoints;
        field.SetTextSilently(std::to_string(SMAPoints));
    }
    UpdateAverage();
}

}  // namespace wm
