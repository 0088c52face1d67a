#include "core/money/CountUp.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "platform/Portable.h"
#include "platform/scene/Global.h"

namespace wm {
namespace {

/// In the order of their starting.
Global<std::vector<CountUp*>> running;

bool IsListed(const CountUp* countUp) { return ranges::find(*running, countUp) != running->end(); }

void BookInto(SaveData& record, const CountUp::Plan& plan) {
    record.coinsCost += plan.coins;
    record.heartAmount += plan.hearts;
    if (plan.entries) plan.entries(record);
}

}  // namespace

CountUp::~CountUp() { std::erase(*running, this); }

void CountUp::Start(Plan plan) {
    // A follow-up may itself have started this count-up again.
    while (isRunning_) Finish();
    plan_ = std::move(plan);
    isRunning_ = true;
    isHeld_ = plan_.isBooked;
    running->push_back(this);
    if (plan_.isBooked) {
        Book(plan_);
        if (plan_.savesAndRedraws) Game::Instance->OnSaveGame();
    } else if (plan_.booksAtSceneEnd && Game::Instance) {
        // The save writes what this will book.
        Game::Instance->OnSaveGame();
    }
}

void CountUp::Book(const Plan& plan) {
    const float coinsBefore = Record().coinsCost;
    BookInto(Record(), plan);
    if (plan.book) plan.book();
    // Whatever the follow-up does, a sale or an open batch panel keeps what was booked here.
    Game::PassOnCoins(Record().coinsCost - coinsBefore);
}

void CountUp::Finish() {
    if (!isRunning_) return;
    // It is idle before anything can fail or call back, so the amounts are never booked twice.
    const Plan plan = std::exchange(plan_, {});
    isRunning_ = false;
    progress_ = 0;
    std::erase(*running, this);

    if (!plan.isBooked) Book(plan);
    if (plan.savesAndRedraws) {
        Game::Instance->OnSaveGame();
        Game::Instance->UpdateUI();
    }
    if (plan.then) plan.then();
}

void CountUp::Drop() {
    if (!isRunning_) return;
    // What was booked stays: only its counting ends.
    if (plan_.isBooked) return Finish();
    const bool wasShown = std::exchange(plan_, {}).isShown;
    isRunning_ = false;
    progress_ = 0;
    std::erase(*running, this);
    if (wasShown) Game::Instance->UpdateUI();
}

bool CountUp::Afford(float coinPrice, float heartPrice) {
    Finish();
    return Game::Instance->CheckFunds(coinPrice, heartPrice);
}

void CountUp::Advance(float seconds) {
    if (isHeld_) return;
    progress_ = plan_.seconds > 0 ? std::min(progress_ + seconds / plan_.seconds, 1.0f) : 1;
    // A fault in the drawing must not keep the amounts from being booked.
    if (const auto draw = plan_.draw) Guarded([&] { draw(progress_); });
    if (progress_ == 1 && !plan_.waitsAtEnd) Finish();
}

void CountUp::AdvanceAll(float seconds) {
    for (CountUp* countUp : std::vector(*running)) {
        if (IsListed(countUp)) Guarded([&] { countUp->Advance(seconds); });
    }
}

void CountUp::FinishAll() {
    while (AnyRunning()) {
        Guarded([] {
            CountUp& first = *running->front();
            first.plan_.booksAtSceneEnd ? first.Finish() : first.Drop();
        });
    }
}

void CountUp::BookAll() {
    for (CountUp* countUp : std::vector(*running)) {
        if (!IsListed(countUp)) continue;
        if (countUp->plan_.booksAtSceneEnd && !countUp->plan_.isBooked) Guarded([&] { countUp->Finish(); });
    }
}

SaveData CountUp::AsBooked() {
    SaveData record = Record();
    for (const CountUp* countUp : *running) {
        const Plan& plan = countUp->plan_;
        if (!plan.isBooked && plan.booksAtSceneEnd) BookInto(record, plan);
    }
    return record;
}

bool CountUp::AnyRunning() { return !running->empty(); }

bool CountUp::AnyCounting(float Plan::*amount) {
    return ranges::any_of(
        *running, [amount](const CountUp* countUp) { return countUp->plan_.isShown && countUp->plan_.*amount != 0; });
}

float CountUp::Counted(float Plan::*amount) {
    float sum = 0;
    for (const CountUp* countUp : *running) {
        // A booked one is in the record already, less what is still to count.
        const float counted = countUp->plan_.isBooked ? countUp->progress_ - 1 : countUp->progress_;
        if (countUp->plan_.isShown) sum += countUp->plan_.*amount * counted;
    }
    return sum;
}

float CountUp::ShownCoins() { return Record().coinsCost + Counted(&Plan::coins); }

float CountUp::ShownHearts() { return Record().heartAmount + Counted(&Plan::hearts); }

float CountUp::SpendableHearts() {
    float hearts = Record().heartAmount;
    for (const CountUp* countUp : *running) {
        if (!countUp->plan_.isBooked) hearts += std::min(countUp->plan_.hearts, 0.0f);
    }
    return hearts;
}

}  // namespace wm
