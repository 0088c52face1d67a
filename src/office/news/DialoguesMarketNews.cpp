#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/timers/CountDownTimer2.h"
#include "office/news/MarketRules.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Node.h"
#include "platform/services/Random.h"
#include "sales/batch/SpeedUpButton.h"

namespace wm {
namespace {

constexpr int firstGoodNews = 1;

/// She breaks the news a little into production, which then waits until the story has been read.
void Announce(Dialogues& secretary, bool& isUp, const char* key) {
    secretary.After(4, [&secretary, &isUp, key] {
        secretary.Say(key);
        isUp = true;
        secretary.PauseSpeedupTimer();
    });
}

void Dismiss(Dialogues& secretary, bool& isUp) {
    SoundManager::PlaySound(Sound::MessageOff);
    secretary.SecretaryMessageBoxOff();
    isUp = false;
}

}  // namespace

void Dialogues::MarketNewsOn() {
    isGoodBadNews = false;
    indexBadGoodNews = 1;
    insurranceProtection_icon->SetScale(0);

    const bool isSmall = Record().copiesToDevelop <= news::smallBatch;
    indexMarketRateNews = isSmall ? Rng().Range(4, 6) : Rng().Range(2, 5);
    const Action bad = [this] { MarketBadNewsOn(); }, good = [this] { MarketGoodNewsOn(); };
    methods = {bad, good, bad, good};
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
    indexBadGoodNews = isInsured ? news::insuredFactor : news::SwingFor(record.copiesToDevelop).bad;
    if (isInsured) insurranceProtection_icon->ScaleTo(1, 0.3f);
    Announce(*this, isSecretaryBadNews, "Secretary_BadNews");
}

void Dialogues::MarketGoodNewsOn() {
    indexBadGoodNews = news::SwingFor(Record().copiesToDevelop).good;
    Announce(*this, isSecretaryGoodNews, "Secretary_GoodNews");
}

void Dialogues::MarketBadNewsOff() {
    Dismiss(*this, isSecretaryBadNews);
    News::Instance->MarketCrisesNews();
}

void Dialogues::MarketGoodNewsOff() {
    Dismiss(*this, isSecretaryGoodNews);
    News::Instance->MarketEconomyUpNews();
}

void Dialogues::PauseSpeedupTimer() {
    if (speedupTimer->IsShown()) SpeedUpButton::isTimerCompleted = true;
    CountDownTimer2::isProductionTimerCompleted = true;
}

}  // namespace wm
