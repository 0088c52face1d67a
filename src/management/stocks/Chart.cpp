/*
 * Runs the life of the simulated share. Showing the panel invents a price history and starts the
 * ticks; hiding it stops them and drops the plot. FixedUpdate drives the volatility spike, the
 * closing countdown and the ticks, and each tick refreshes the trading values before it moves and
 * replots the price. Current() picks the series that all of this works on.
 */
#include "management/stocks/Chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/stocks/StockPanelManager.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr float spikeFactor = 5;
constexpr float volatilityAfterSpike = 150;
/// A live tick moves the price by this share of what a tick of the invented history does.
constexpr float liveShare = 0.2f;

}  // namespace

void Chart::OnShown() {
    instance = this;
    title->SetText(StockPanelManager::Instance->title);
    // Adding nothing still writes the capital on the label.
    UpdateCaptital(0);
    // The price must exist before the volume is set, since the volume's worth is worked out from
    // it.
    Generate_initial_data();
    ChangeVolume();
    UpdateTradingValues();
    ShowTradingControls();
    isReadyForFixedUpdate = true;
}

void Chart::OnHidden() {
    isReadyForFixedUpdate = false;
    ClearPlot();
    if (!StockPanelManager::Instance) return;
    StockPanelManager::Instance->stockMinPrice = 0;
    StockPanelManager::Instance->stockMaxPrice = 0;
}

// The flag is static and would otherwise outlast this chart.
void Chart::OnSceneEnding() { isPositionOpen = false; }

void Chart::FixedUpdate(float seconds) {
    AdvanceSpike(seconds);
    if (isPositionOpen) AdvanceCountdown(seconds);
    // The spike and the countdown come before this check, so it holds back only the ticks.
    if (!isReadyForFixedUpdate) return;
    elapsed += seconds;
    if (elapsed <= tick_latency) return;
    elapsed = 0;
    Tick();
}

void Chart::Generate_initial_data() {
    series_ = {};
    if (dataType != DataSource::simulation) return;

    const StockPanelManager& share = *StockPanelManager::Instance;
    Series& series = Current();
    // Only the starting price is drawn from the share's range; the steps after it may leave that
    // range.
    series.y_value = Rng().Range(share.stockMinPrice, share.stockMaxPrice);
    for (int tick = 0; tick < nb_initial_Tick; ++tick) {
        series.y_value += Rng().Range(-vol, vol);
        series.y_lastValue.push_back(series.y_value);
    }
    // With no initial ticks there is no lowest or highest price to take.
    if (series.y_lastValue.empty()) return;
    const auto [lowest, highest] = ranges::minmax(series.y_lastValue);
    // The area plot is cut midway: prices from 90 to 130 give 110.
    y_cut = (lowest + highest) / 2;
    Rebuild();
}

// A spike first waits, then runs. The second test is not an else, so the call that ends the wait
// already counts towards the running time.
void Chart::AdvanceSpike(float seconds) {
    if (!isVolChange) return;
    if (isVolChangeUp && (timeIntervalBeforeStart -= seconds) <= 0) {
        isVolChangeUp = false;
        isVolChangeDown = true;
        vol *= spikeFactor;
    }
    if (isVolChangeDown && (timerVol -= seconds) <= 0) {
        isVolChangeDown = false;
        isVolChange = false;
        vol = volatilityAfterSpike;
    }
}

void Chart::Tick() {
    // Quotes and benefits are those of the price before it moves.
    UpdateTradingValues();
    if (dataType != DataSource::simulation) return;
    Series& series = Current();
    // With a vol of 10, a live tick moves the price by at most 2 either way.
    series.y_value += Rng().Range(-vol * liveShare, vol * liveShare);
    series.y_lastValue.push_back(series.y_value);
    Replot();
}

void Chart::UpdateCaptital(float amount) {
    Record().coinsCost += amount;
    Game::PassOnCoins(amount);
    capital_txt->SetText(Dollars(Record().coinsCost));
    Game::Instance->OnSaveGame();
}

void Chart::AddFunds(std::string_view text) {
    if (const std::optional<float> amount = ParseNumber(text)) UpdateCaptital(*amount);
}

void Chart::SelectDataType(int index) {
    if (index < 0 || index >= totalDataTypes) return;
    StopAllRoutines();
    // Must come before selectedData changes, because ClearPlot empties the series that is current
    // at that moment.
    ClearPlot();
    selectedData = index;
    dataType = static_cast<DataSource>(index);
}

std::optional<float> Chart::ParseNumber(std::string_view text) {
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = FromChars(text.data(), end, number);
    // The whole text has to be a finite number, so "12a" is refused rather than read as 12.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace wm
