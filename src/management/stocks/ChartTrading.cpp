/*
 * Opens, values and closes the player's positions in the share. The lists positions, y_BuySell and
 * tradingState run in parallel: one index means the same position in each, so they must grow and
 * shrink together. Opening starts the shared countdown and a volatility spike; the positions then
 * end one by one, or all at once by countdown or margin call. The result reaches the coins only on
 * closing.
 */
#include <algorithm>
#include <cmath>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/stocks/Chart.h"
#include "management/stocks/Position.h"
#include "management/stocks/StockPanelManager.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr int buy = 1, sell = -1;
constexpr int countdownSteps = 91;
/// The volume may be worth this many times the coins.
constexpr double leverage = 100;

float ToCents(double amount) { return static_cast<float>(std::nearbyint(amount * 100) / 100); }

int VolumeStep() { return Record().coinsCost <= 100e6f ? 100 : 1'000; }

}  // namespace

void Chart::UpdateTradingValues() {
    Quote();
    double total = 0;
    for (std::size_t at = 0; at < positions.size(); ++at) {
        // Bought at 101 with a volume of 100, a price of 104 gives 300; sold at 99, it gives -500.
        // The one val_volume counts for every position, which is why it cannot be changed by the
        // buttons while any is open.
        const double benefit = static_cast<double>(Current().y_value - y_BuySell[at]) * tradingState[at] * val_volume;
        positions[at]->UpdateValues(ToCents(benefit));
        total += benefit;
    }
    balanceBenefit = ToCents(total);
    // A margin call comes as soon as the total loss equals the coins. It precedes ShowBenefit,
    // which then shows the cleared balance.
    const bool isMarginCall = isPositionOpen && balanceBenefit <= -Record().coinsCost;
    if (isMarginCall) CloseTransactions();
    ShowBenefit();
}

void Chart::Quote() {
    set_buy = Current().y_value + fork;
    set_sel = Current().y_value - fork;
    buy_txt->SetText("$" + FixedDecimals(ToCents(set_buy), 2));
    sell_txt->SetText("$" + FixedDecimals(ToCents(set_sel), 2));
}

void Chart::ShowBenefit() {
    benefit_txt->SetText(Dollars(balanceBenefit));
    ShowTrend(balanceBenefit, *benefit_txt, benefitArrows, Rgb(0x7F8FA6));
}

// Buying and selling differ in the side of the spread they enter at and in how long the spike
// lasts, in seconds.
void Chart::PerformBuy() { OpenPosition(buy, set_buy, 180, 600); }

void Chart::PerformSell() { OpenPosition(sell, set_sel, 50, 90); }

void Chart::OpenPosition(int kind, float entry, int shortestSpike, int longestSpike) {
    tradingState.push_back(kind);
    y_BuySell.push_back(entry);
    isPositionOpen = true;
    // Another position restarts the countdown for those already open too.
    timerCount = countdownSteps;
    ShowCountdown();
    ShowTradingControls();

    timeIntervalBeforeStart = static_cast<float>(Rng().Range(30, 180));
    timerVol = static_cast<float>(Rng().Range(shortestSpike, longestSpike));
    isVolChange = true;
    isVolChangeUp = true;

    Position& row = Make<Position>();
    row.type = kind == buy ? "BUY" : "SELL";
    // Read before the row is added, so the size is the index it will get.
    row.index = static_cast<int>(positions.size());
    menu_Trade->Add(positionPrefab(row));
    row.UpdateValues(0);
    positions.emplace_back(&row);
}

void Chart::CloseTransaction(int index) {
    const Ref<Position> closed = positions.at(static_cast<std::size_t>(index));
    // Taken before Archive destroys the row's node.
    const float benefit = closed->benefit;
    Archive(*closed);
    positions.erase(positions.begin() + index);
    y_BuySell.erase(y_BuySell.begin() + index);
    tradingState.erase(tradingState.begin() + index);
    int place = 0;
    // Rows after the closed one move up: when 1 of 0, 1, 2 closes, the old 2 becomes 1. A stale
    // index would close the wrong position.
    for (const Ref<Position>& position : positions) position->index = place++;

    balanceBenefit -= benefit;
    // Comes after the subtraction, so that cents left over from rounding are reset to zero with
    // the last position.
    if (positions.empty()) EndTrading();
    ShowBenefit();
    UpdateCaptital(benefit);
}

void Chart::CloseTransactions() {
    // Copied first, because EndTrading sets the balance to zero.
    const float benefit = balanceBenefit;
    for (const Ref<Position>& position : positions) Archive(*position);
    positions.clear();
    y_BuySell.clear();
    tradingState.clear();
    EndTrading();
    ShowBenefit();
    UpdateCaptital(benefit);
    Game::Instance->UpdateUI();
}

void Chart::Archive(Position& position) {
    Position& row = Make<Position>();
    row.type = position.type;
    // Inserting at 0 puts the latest closed position at the top of the history.
    menu_Historic->Insert(historicPrefab(row).Release(), 0);
    row.UpdateValues(position.benefit);
    position.GetNode().Destroy();
}

void Chart::EndTrading() {
    isPositionOpen = false;
    balanceBenefit = 0;
    ShowTradingControls();
    StockPanelManager::Instance->TradingEnded();
}

void Chart::ShowTradingControls() {
    closeTransaction_Btn->SetVisible(isPositionOpen);
    timerText->SetVisible(isPositionOpen);
    volumePlus_btn->SetVisible(!isPositionOpen);
    volumeMinus_btn->SetVisible(!isPositionOpen);
}

void Chart::AdvanceCountdown(float seconds) {
    // Step 0 is shown first and the positions close on the following call. At nine seconds a step,
    // the 91 steps last over 13 minutes.
    if (timerCount <= 0) return CloseTransactions();
    timer -= seconds;
    if (timer > 0) return;
    --timerCount;
    timer = static_cast<float>(timeInterval);
    ShowCountdown();
}

void Chart::ShowCountdown() {
    timerText->SetText(Phrase("StockMarket_TimerCloseOptions").With("count", std::to_string(timerCount)));
}

void Chart::ChangeVolume() { SetVolume(VolumeStep()); }

void Chart::ChangeVolumePlus() {
    if (isPositionOpen) return;
    const double worth = std::nearbyint(static_cast<double>(Current().y_value) * val_volume);
    // The limit is tested on the present volume, before the step. With 1,000 coins and a price of
    // 100, a volume of 900 is worth 90,000 and may grow to 1,000; that is worth 100,000, so it
    // stops there.
    SetVolume(worth < leverage * Record().coinsCost ? SaturatingAdd(val_volume, VolumeStep()) : val_volume);
}

void Chart::ChangeVolumeMinus() {
    // One step is the least volume, so it never falls to zero.
    if (!isPositionOpen) SetVolume(std::max(val_volume - VolumeStep(), VolumeStep()));
}

void Chart::SetVolume(int volume) {
    val_volume = volume;
    input_Volume_txt->SetText(std::to_string(volume));
    input_Money_Volume_txt->SetText(Dollars(static_cast<double>(Current().y_value) * volume));
}

}  // namespace wm
