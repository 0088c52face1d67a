#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "management/stocks/ChartGeometry.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

class Position;
template <class T>
class ViewOf;

enum class DataSource { simulation, url };
enum class PlotMode { candles, polygon };
enum class Indicator { none, SMA };

/// One simulated share: its price, the player's positions in it, and the shapes that plot it. It sits on the stock
/// panel, invents a history each time that is shown, and ticks for as long as it stays so. Only the coins are saved.
class Chart : public Component {
public:
    /// Empty until the panel is first shown; `StockPanelManager::RefreshCapital` allows for that.
    static inline Ref<Chart> instance;
    static inline Global<bool> isPositionOpen;
    static constexpr int totalDataTypes = 2;
    static constexpr Color colUP = Rgb(0x44BD32), colDOWN = Rgb(0xD63031);

    /// The prices from one source. Tick i stands at x = i.
    struct Series {
        std::vector<float> y_lastValue;
        float y_value = 0;
        std::vector<float> y_mean;
        std::vector<Candle> candles;
        std::vector<Polygon> polygons;
    };
    using RowTemplate = std::function<ViewOf<Node>(Position&)>;

    // Prices.
    DataSource dataType = DataSource::simulation;
    int selectedData = 0;
    int nb_initial_Tick = 200;
    float elapsed = 100'000;  ///< Since the last tick; large, so that the first comes at once.
    float tick_latency = 1;
    float vol = 10;
    /// A spike of volatility is due, is waiting to start, is running.
    bool isVolChange = false, isVolChangeUp = false, isVolChangeDown = false;
    float timeIntervalBeforeStart = 30;
    float timerVol = 0;
    bool isReadyForFixedUpdate = false;

    // Trading.
    float fork = 1;  ///< Half the spread.
    float set_buy = 0, set_sel = 0;
    std::vector<float> y_BuySell;   ///< Entry prices.
    std::vector<int> tradingState;  ///< 1 for a buy, -1 for a sell.
    std::vector<Ref<Position>> positions;
    float balanceBenefit = 0;
    int val_volume = 0;
    /// The countdown that closes all positions: its steps left, the time to the next, the length of one.
    int timerCount = 30;
    float timer = 0;
    int timeInterval = 9;

    // Plot.
    PlotMode plotMode = PlotMode::candles;
    int ticksToShow = 30;  ///< Candles, or ticks of the area.
    int ticksPerCandle = 10;
    Indicator selectedIndicator = Indicator::none;
    int SMAPoints = 20;
    float y_cut = 100;
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1;

    Field<Label> title{"title"}, capital_txt{"capital_txt"}, benefit_txt{"benefit_txt"}, buy_txt{"buy_txt"},
        sell_txt{"sell_txt"}, timerText{"timerText"};
    Fields<Graphic, 2> benefitArrows{"benefitArrows"};  ///< Gain, loss.
    Field<Label> input_Volume_txt{"input_Volume_txt"}, input_Money_Volume_txt{"input_Money_Volume_txt"};
    Field<Node> volumePlus_btn{"volumePlus_btn"}, volumeMinus_btn{"volumeMinus_btn"},
        closeTransaction_Btn{"closeTransaction_Btn"};
    Field<Node> menu_Trade{"menu_Trade"}, menu_Historic{"menu_Historic"};
    RowTemplate positionPrefab, historicPrefab;

    const Series& Current() const { return series_[static_cast<std::size_t>(selectedData)]; }
    Series& Current() { return series_[static_cast<std::size_t>(selectedData)]; }

    /// Adds to the coins, shows them as the capital and saves. The top bar is not redrawn.
    void UpdateCaptital(float amount);
    void AddFunds(std::string_view text);
    void SelectDataType(int index);

    void PerformBuy();
    void PerformSell();
    void CloseTransaction(int index);
    void CloseTransactions();
    void ChangeVolumePlus();
    void ChangeVolumeMinus();

    /// Positive steps show more.
    void ChangeZoom(int steps);
    void ChangeCandleSize(int ticks);
    void ChangeCandlesPolygon();
    void ChangeCut(std::string_view text);
    void ChangeIndicator(bool on);
    void ChangeMACD(TextField& field);
    bool HasPlot() const;

private:
    void OnShown() override;
    void OnHidden() override;
    void OnSceneEnding() override;
    void FixedUpdate(float seconds) override;

    void Generate_initial_data();
    void AdvanceSpike(float seconds);
    void Tick();

    void AdvanceCountdown(float seconds);
    void ShowCountdown();
    void Quote();
    void UpdateTradingValues();
    void ShowBenefit();
    void OpenPosition(int kind, float entry, int shortestSpike, int longestSpike);
    void Archive(Position& position);
    void EndTrading();
    void ShowTradingControls();
    void ChangeVolume();
    void SetVolume(int volume);

    void Rebuild();
    void Replot();
    void PlotChartParam();
    void ClearPlot();
    void UpdateAverage();
    void FollowPrice();
    static std::optional<float> ParseNumber(std::string_view text);

    std::array<Series, totalDataTypes> series_;
};

}  // namespace wm
