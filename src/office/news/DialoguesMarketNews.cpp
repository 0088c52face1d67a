/*
 * Decides whether a batch meets market news and leads from the secretary's message to the big
 * story. `MarketNewsOn` draws, and `MarketNewsStart` runs the drawn operation, which sets the
 * sale's factor and opens the message after a delay. The tap that closes it reaches an `...Off`
 * operation, which hands over to `News`. `PauseSpeedupTimer` raises the timer flags that
 * `News::CloseNewsPanel` lowers again.
 */
#include "core/record/SaveData.h"
#include "core/timers/CountDownTimer2.h"
#include "office/news/MarketRules.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/Message.h"
#include "platform/scene/Node.h"
#include "platform/services/Random.h"
#include "sales/batch/SpeedUpButton.h"

namespace wm {
namespace {

constexpr int firstGoodNews = 1;

constexpr Message badNews{&Dialogues::isSecretaryBadNews, {"Secretary_BadNews"}};
constexpr Message goodNews{&Dialogues::isSecretaryGoodNews, {"Secretary_GoodNews"}};

}  // namespace

void Dialogues::MarketNewsOn() {
    isGoodBadNews = false;
    indexBadGoodNews = 1;
    insurranceProtection_icon->SetScale(0);

    const bool isSmall = Record().copiesToDevelop <= news::smallBatch;
    indexMarketRateNews = isSmall ? Rng().Range(4, 6) : Rng().Range(2, 5);
    const Action bad = [this] { MarketBadNewsOn(); }, good = [this] { MarketGoodNewsOn(); };
    methods = {bad, good, bad, good};
    // The rate is drawn anew on each call: count 0 passes with any rate, while count 4 passes at 4
    // but not at 5.
    if (*loadCount % indexMarketRateNews == 0) {
        indexNews = isSmall ? firstGoodNews : Rng().Range(0, static_cast<int>(methods.size()));
        isGoodBadNews = true;
    }
    ++*loadCount;
}

void Dialogues::MarketNewsStart() {
    if (isGoodBadNews) methods.at(indexNews)();
}

void Dialogues::MarketBadNewsOn() {
    const SaveData& record = Record();
    const bool isInsured = record.isBadNewsInsurancePurchased || record.isBadNewsRealMoneyInsurancePurchased;
    // A batch of 12'000 keeps 0.35 of its sale, or 0.95 with insurance of either kind.
    indexBadGoodNews = isInsured ? news::insuredFactor : news::SwingFor(record.copiesToDevelop).bad;
    if (isInsured) insurranceProtection_icon->ScaleTo(1, 0.3f);
    BreakNews(badNews);
}

void Dialogues::MarketGoodNewsOn() {
    indexBadGoodNews = news::SwingFor(Record().copiesToDevelop).good;
    BreakNews(goodNews);
}

void Dialogues::BreakNews(const Message& message) {
    // The lambda holds a reference until the delay ends, so a message passed here must outlive the
    // call, as the two constants above do.
    After(4, [this, &message] {
        Open(message);
        PauseSpeedupTimer();
    });
}

void Dialogues::MarketBadNewsOff() {
    Dismiss(badNews);
    News::Instance->MarketCrisesNews();
}

void Dialogues::MarketGoodNewsOff() {
    Dismiss(goodNews);
    News::Instance->MarketEconomyUpNews();
}

void Dialogues::PauseSpeedupTimer() {
    if (speedupTimer->IsShown()) SpeedUpButton::isTimerCompleted = true;
    CountDownTimer2::isProductionTimerCompleted = true;
}

}  // namespace wm
