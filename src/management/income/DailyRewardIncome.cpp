/*
 * Runs two independent payouts, one for stations and one for branches, through the same functions,
 * which take the Source to work on. A routine for each calls UpdateState every second; that
 * refreshes canClaim and passes on to UpdateUI, which either writes the countdown or goes to
 * Claim. Claim stamps the time and calls UpdateState again, so the countdown starts afresh in the
 * same pass.
 */
#include "management/income/DailyRewardIncome.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/Notice.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr double hoursBetweenPayouts = 24;
constexpr float countUpSeconds = 9;

}  // namespace

int DailyRewardIncome::Stations() { return Record().panelChargersAmount; }

int DailyRewardIncome::Branches() { return Record().panelSharingsAmount; }

// Without a stored claim there is no value, and the 0 in its place counts as a wait that is over.
double DailyRewardIncome::Source::SecondsLeft() const { return lastClaim.SecondsLeft(hoursBetweenPayouts).value_or(0); }

void DailyRewardIncome::Start() {
    // With no units a check would pay 0 coins and still stamp the time, using up a 24-hour wait.
    if (Stations() > 0) StartChargerOfflineIncomeTimer();
    if (Branches() > 0) StartSharingOfflineIncomeTimer();
}

void DailyRewardIncome::StartChargerOfflineIncomeTimer() { StartRoutine(RewardsStateUpdater(&charger_)); }

void DailyRewardIncome::StartSharingOfflineIncomeTimer() { StartRoutine(RewardsStateUpdater(&sharing_)); }

Routine DailyRewardIncome::RewardsStateUpdater(Source* source) {
    for (;;) {
        UpdateState(*source);
        co_await Seconds(1);
    }
}

void DailyRewardIncome::UpdateState(Source& source) {
    source.canClaim = source.SecondsLeft() <= 0;
    UpdateUI(source);
}

void DailyRewardIncome::UpdateUI(Source& source) {
    if (source.canClaim) return Claim(source);
    // A clock that was set back leaves more than a day, which shows as more than 24 hours.
    source.countdown->SetText(CountdownText(source.SecondsLeft()));
}

void DailyRewardIncome::Claim(Source& source) {
    // Fixed once, so that the notice and the count-up agree. If 2 stations become 3 before the
    // entry is made, 6,000,000 was promised and the entry adds the other 3,000,000.
    const double promised = source.Amount();
    StartRoutine(Income(promised));
    // The stamp must come before UpdateState: with the old one canClaim would stay true, and
    // UpdateUI and Claim would call each other without end.
    source.lastClaim.SetToNow();
    UpdateState(source);
    Game::Instance->UpdateUI();
    // What is paid in the end follows the number of units then.
    source.payout.Start({.seconds = countUpSeconds,
        .coins = static_cast<float>(promised),
        .entries = [&source, promised](
                       SaveData& record) { record.coinsCost += static_cast<float>(source.Amount() - promised); }});
}

Routine DailyRewardIncome::Income(double amount) {
    incomeMessageAlertAmount->SetText(FixedDecimals(amount, 0));
    return FlashNotice(incomeMessageAlert.Get());
}

}  // namespace wm
