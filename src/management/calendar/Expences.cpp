/*
 * Turns seconds of play into days, months and years, books the accounts when a month ends, and
 * drains fans on a countdown of its own. Update drives both countdowns and does nothing while
 * isTimerAllowed is false. At a month's end Debet takes the costs at once, and a hidden count-up
 * books the passive income 9 seconds later and then calls Credit. Date, coins and fans live in the
 * shared save record, so the labels are only copies of it.
 */
#include "management/calendar/Expences.h"

#include <algorithm>
#include <limits>

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/money/TopBar.h"
#include "core/record/SaveData.h"
#include "expansion/map/MapPanelOnOff.h"
#include "expansion/map/MapUpdater.h"
#include "management/Notice.h"
#include "management/calendar/Accounts.h"
#include "management/stocks/StockPanelManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "sales/rating/RatingSystem.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

// Seconds per day once the first month's end has passed.
constexpr int longDaySeconds = 9;
constexpr float creditDelay = 9;
/// Fans leave more slowly while the last bike's reviews were better than this.
constexpr float goodReviews = 5;
constexpr int slowDrainSeconds = 7, quickDrainSeconds = 2;

/// A batch under way keeps its own account of the coins, so the top bar and the file are left to it.
void ShowNewBalance() {
    if (!UIManager::Instance->isProducing && !MarketingManager::Instance->isSelling) {
        Game::Instance->OnSaveGame();
        Game::Instance->UpdateUI();
    }
    InfoPanel::Instance->UpdateInfoUI();
    StockPanelManager::RefreshCapital();
}

}  // namespace

void Expences::Start() {
    SaveData& record = Record();
    if (record.year < accounts::earliestYear || record.month >= accounts::corruptMonth) {
        const CivilTime today = Clock().LocalNow().Civil();
        record.days = today.day;
        record.month = today.month;
        record.year = today.year;
    }
    // Draws the date, so it has to follow the repair of the record above.
    SessionStart();
    fansActualTime = static_cast<float>(fansTimeInterval);
    isTimerAllowed = true;
}

void Expences::Update(float seconds) {
    if (!isTimerAllowed) return;
    CalculateTime(seconds);
    if (fansTimer) DrainFans(seconds);
}

void Expences::SessionStart() {
    timer = static_cast<float>(timeInterval);
    TextCallFunction();
}

void Expences::CalculateTime(float seconds) {
    SaveData& record = Record();
    timer -= seconds;
    // One call passes at most one day: SessionStart puts the timer back to the full interval, and
    // whatever a long frame ran over is dropped.
    if (timer <= 0) {
        ++record.days;
        SessionStart();
        if (MapPanelOnOff::Instance->mapPanel->IsShown()) MapUpdater::Instance->CountryColorBoolsUpdate();
    }
    // Checked on every call and not only on a new day, so a loaded record that is already past its
    // month's end moves on at once.
    CalculateMonth();
    if (record.month > 12) {
        record.month = 1;
        // Two thousand million years of play would take the year to the end of an int; there it stays.
        if (record.year < std::numeric_limits<int>::max()) ++record.year;
        (*OnYearChanged)();
        // CalculateMonth drew the date while the month was 13, which has no name, so December was
        // still showing. This draws January and the new year.
        TextCallFunction();
    }
}

void Expences::CalculateMonth() {
    SaveData& record = Record();
    const int length = accounts::DaysIn(record.month);
    // A length of 0 means a month outside 1 to 12; it is left to CalculateTime, which turns
    // anything above 12 into January. In April, day 30 stays and day 31 goes on to May.
    if (length == 0 || record.days <= length) return;

    // Listeners of the event below find the new month in the record while the day is still past
    // the old month's end; after December they find month 13.
    ++record.month;
    (*OnMonthChanged)();
    record.days = 1;
    TextCallFunction();
    Debet();
    // The income is booked without being shown counting. Saving and redrawing are switched off
    // here because Credit does both, and holds them back while a batch is under way.
    pendingCredit_.Start({.seconds = creditDelay,
        .isShown = false,
        .book = [] { accounts::CollectPassiveIncome(Record()); },
        .savesAndRedraws = false,
        .then = [this] { Credit(); }});
}

void Expences::Debet() {
    SaveData& record = Record();
    // Kept so that all the bookings are passed on as one difference: a salary of 20,000, a rent of
    // 5,000 and a premium of 1,000 arrive as -26,000.
    const float coinsBefore = record.coinsCost;
    TimeIntervalSetUp();
    if (accounts::PayStaffAndRent(record) && record.isSalaryNotification) StartRoutine(Expenses());
    if (accounts::PayInstalment(record)) {
        vfxController::Instance->FxHearts3();
        Dialogues::Instance->LoanFinishMessageOn();
        InfoPanel::Instance->LoanPanelOff();
    }
    accounts::PayInsurance(record);
    Game::PassOnCoins(record.coinsCost - coinsBefore);
    ShowNewBalance();
}

void Expences::Credit() {
    const SaveData& record = Record();
    ShowNewBalance();
    // Satellites are not asked about: a company that has nothing else gets its income booked, but
    // no notice.
    const bool hasUnitsOnMap = record.panelChargersAmount > 0 || record.panelSharingsAmount > 0;
    if (hasUnitsOnMap && record.isSalaryNotification) StartRoutine(Income());
}

// The first month's end lengthens the day from the initial 5 seconds to 9. The day already running
// keeps its old length, because the timer reads the interval only in SessionStart.
void Expences::TimeIntervalSetUp() { timeInterval = longDaySeconds; }

void Expences::TextCallFunction() {
    const SaveData& record = Record();
    dayText->SetText(std::to_string(record.days));
    // A month without a name leaves the last one standing.
    if (const std::string_view name = accounts::MonthName(record.month); !name.empty()) monthText->SetText(name);
    yearText->SetText(std::to_string(record.year));
    // Put together from the three labels, so they must be set first.
    TopBar::Instance->date_txt->SetText(
        dayText->PlainText() + ' ' + monthText->PlainText() + ' ' + yearText->PlainText());
}

void Expences::DrainFans(float seconds) {
    float& fans = Record().fans;
    fansActualTime -= seconds;
    if (fansActualTime <= 0) {
        fansEffect->Show();
        // Shorter than the quick interval of 2 seconds, so the effect is gone before the next loss
        // shows it again.
        After(1.7f, [this] { fansEffect->Hide(); });
        fans = std::max(fans - static_cast<float>(Rng().Range(1, 3)), 0.0f);
        fansText->SetText(Grouped(fans));
        const bool isLiked = RatingSystem::Instance->averageReviewPoint > goodReviews;
        // Chosen anew at each loss, so a change in the reviews is felt only after the interval
        // already running.
        fansTimeInterval = isLiked ? slowDrainSeconds : quickDrainSeconds;
        fansActualTime = static_cast<float>(fansTimeInterval);
    }
    // Tested on every call, so fans lost in some other way end the drain too. Nothing in this
    // class sets fansTimer again.
    if (fans <= 0) {
        fans = 0;
        fansTimer = false;
        MarketingManager::Instance->particle_1->Hide();
    }
}

// The effect stays on for as long as the notice runs.
Routine Expences::Expenses() {
    expensesEffect->Show();
    co_await FlashNotice(expensesMessageAlerrt.Get());
    expensesEffect->Hide();
}

Routine Expences::Income() { return FlashNotice(incomeMessageAlerrt.Get()); }

}  // namespace wm
