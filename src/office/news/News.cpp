/*
 * Tells stories on the small card and in the large panel, and applies what they do to the market,
 * the coins and the fans. Series are read through cursors in the save record, which `TakeNext`
 * advances, and a story that moves the market sets its lean only after a lag. Market and neutral
 * news use the card. Crises and upturns go through `TellBigStory`, which raises the hold on
 * production, and end in `CloseNewsPanel`, which lowers the timer flags.
 */
#include "office/news/News.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/timers/CountDownTimer2.h"
#include "office/hub/OfficeManners.h"
#include "office/hub/UIManager.h"
#include "office/news/Stories.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sales/batch/SpeedUpButton.h"

namespace wm {
namespace {

/// How long the market takes to react to a card, and to a big story.
constexpr float cardLag = 5, bigStoryLag = 10;
constexpr float giftCoins = 3'000'000, giftSeconds = 7;

/// The story under the cursor, which moves on and after the last one returns to `restart`. A cursor outside the
/// series gives none and stays where it is.
const news::Story* TakeNext(std::span<const news::Story> series, int& cursor, int restart = 0) {
    if (cursor < 0 || cursor >= std::ssize(series)) return nullptr;
    const news::Story* story = &series[cursor];
    // With the 11 neutral stories and a restart of 3, story 10 is followed by story 3; a series of
    // 4 with the default goes from 3 to 0.
    if (++cursor == std::ssize(series)) cursor = restart;
    return story;
}

Phrase AboutTheCompany(const news::Story& story) {
    return Phrase(story.key).With("company", Record().savedCompanyName);
}

}  // namespace

// The order must match `news::Icon`, whose values index this array: `news::marketUp` is 6 and
// `news::sellOut` is 14, the last.
const std::array<std::string_view, 15> News::iconTextures{"news/laboratory", "news/battery", "news/motor",
    "news/fingerprint", "news/padlock", "news/navigation", "news/market-up", "news/market-down", "news/green-city",
    "news/prize", "news/world", "news/pandemic", "news/money-press", "news/closed-border", "news/sell-out"};

const std::array<std::string_view, 10> News::companyName{"Pedalorum", "Spokewick", "Ampergale", "Velobrix", "Cogmarrow",
    "Zippenhof", "Ohmadillo", "Crankleby", "Hubblefex", "Torquilla"};

void News::NewsBlockOn(const std::string& newsHeadText, int iconIndex) {
    hides_.Show(*newsBlock);
    SoundManager::PlaySound(Sound::MessageOn);
    office::ScaleIn(*newsBlock, 0.3f);
    headText->SetText(Phrase(newsHeadText));
    iconSprite->SetPicture(iconTextures.at(iconIndex));
}

void News::NewsBlockOff() {
    office::Play({Sound::ButtonClick, Sound::MenuOut});
    newsBlock->ScaleTo(0, 0.3f);
    // The hide waits 0.5 against the 0.3 of the shrinking, so the card is not cut off while it
    // still moves.
    hides_.HideAfter(0.5f, *newsBlock);
}

void News::TellOnCard(const char* header, const news::Story& story) {
    NewsBlockOn(header, story.icon);
    newsText->SetText(AboutTheCompany(story));
}

void News::SetLean(Lean lean) {
    // Both flags are written together, so a new lean replaces the old one and the two are never
    // set at once. Both are clear only until the first lean.
    isPositive = lean == Lean::Up;
    isNegative = lean == Lean::Down;
}

void News::TellMarketNews(Series series, int& cursor, Lean lean) {
    if (!Record().isLevel2) return;
    After(cardLag, [this, lean] { SetLean(lean); });
    // The card opens before a story is taken. If the cursor lies outside the series, the card
    // still shows, with the text it already had.
    NewsBlockOn(news::marketHeader, series.front().icon);
    if (const news::Story* story = TakeNext(series, cursor)) newsText->SetText(AboutTheCompany(*story));
    // Saving comes after `TakeNext`, so the record goes out with the cursor already on the next
    // story.
    Game::Instance->OnSaveGame();
}

void News::MarketPositiveBlockNewsOn() { TellMarketNews(news::investorsBuy, Record().marketGoodNewsIndex, Lean::Up); }
void News::MarketNegativeBlockNewsOn() { TellMarketNews(news::investorsSell, Record().marketBadNewsIndex, Lean::Down); }
void News::MarketContractBlockNewsOn() { TellMarketNews(news::contracts, Record().marketContractNewsIndex, Lean::Up); }

void News::ContractReadyBlockNewsOn() {
    if (!Record().isLevel2) return;
    After(cardLag, [this] { SetLean(Lean::Up); });
    TellOnCard(news::marketHeader, news::contractsOpen);
}

void News::MarketBedNetralNewsMix(int index) {
    if (index == 1) MarketNeutralBlockNewsOn();
    if (index == 0) {
        // Moves the cursor to the last of the four stories, 3, so that this one is told now and
        // the cursor then wraps to 0.
        Record().marketBadNewsIndex = news::investorsSell.size() - 1;
        MarketNegativeBlockNewsOn();
    }
}

void News::MarketGoodNetralNewsMix(int index) {
    if (index == 0 && !isEconomyUp) MarketPositiveBlockNewsOn();
}

void News::MarketStartRewardMix(int index) {
    if (index == 0) SetLean(Lean::Up);
    if (index == 1) SetLean(Lean::Down);
}

void News::MarketNeutralBlockNewsOn() {
    if (!Record().isBankTut) return;
    casualNewsShowUpTimes = Rng().Range(1, 4);
    // The divisor is redrawn on each call. Count 0 always tells a story; count 4 tells one with a
    // draw of 1 or 2, but not with 3.
    if (*loadCount % casualNewsShowUpTimes == 0) TellNeutralStory();
    ++*loadCount;
    Game::Instance->OnSaveGame();
}

void News::TellNeutralStory() {
    // Copied before `TakeNext` moves the cursor, because the header and the effects below belong
    // to the story being told, not to the next one.
    const int number = Record().casualNewsIndex;
    const news::Story* story = TakeNext(news::neutral, Record().casualNewsIndex, news::firstWorldStory);
    if (story == nullptr) return;
    TellOnCard(number < news::firstWorldStory ? news::researchHeader : news::worldHeader, *story);

    if (number == news::giftStory) After(3, [this] { gift_.Start({.seconds = giftSeconds, .coins = giftCoins}); });
    if (number == news::fansBuyStory) {
        // At 25 fans a step, the 60 steps of `DynamicFansPlus` add 1'500. Setting `fansTimer` back
        // to 0 is what gives that routine steps to run again.
        rewardPenaltyValue = 25;
        After(cardLag, [this] {
            fansTimer = 0;
            SetLean(Lean::Up);
        });
    }
}

Routine News::DynamicFansPlus() {
    constexpr int steps = 60;
    // The count lives in the member, not in the routine, so a run that starts with it at 60 adds
    // nothing. A full run waits between 18 and 60 seconds in total.
    for (; fansTimer < steps; ++fansTimer) {
        co_await Seconds(Rng().Range(0.3f, 1.0f));
        Record().fans += static_cast<float>(rewardPenaltyValue);
        Game::Instance->UpdateUI();
    }
}

void News::ResearchNews(int index) {
    NewsBlockOn(news::researchHeader, news::laboratory);
    // Purchase 2 becomes place 0 and purchase 10 becomes place 8. Any other index opens the card
    // but leaves its text alone.
    const int story = index - news::firstResearch;
    if (story >= 0 && story < std::ssize(news::research)) newsText->SetText(Phrase(news::research[story]));
}

void News::DefaultNews() {
    Record().isDefaultNews = true;
    TellOnCard(news::worldHeader, news::opening);
}

void News::TellBigStory(Series series, int& cursor, Lean lean) {
    // Set before the story is taken, so `CloseNewsPanel` finds the hold even when the cursor gave
    // no story.
    isMarketCrisiseNews = true;
    isEconomyUp = lean == Lean::Up;
    UIManager::Instance->MouseClick("NewsOn");
    After(bigStoryLag, [this, lean] { SetLean(lean); });

    const news::Story* story = TakeNext(series, cursor);
    if (story == nullptr) return;
    Phrase text(story->key);
    // The icon tells which story has a place for a rival's name; the others are shown without one.
    if (story->icon == news::sellOut) text = text.With("rival", std::string(Rng().Pick(companyName)));
    newsMainText->SetText(text);
    iconNewsPanelSprite->SetPicture(iconTextures[story->icon]);
}

void News::MarketCrisesNews() { TellBigStory(news::crises, Record().crisisNewsIndex, Lean::Down); }
void News::MarketEconomyUpNews() { TellBigStory(news::upturns, Record().economyUpNewsIndex, Lean::Up); }

void News::CloseNewsPanel() {
    office::RestoreMusic(0.3f);
    office::Play({Sound::ButtonClick, Sound::MenuOut});
    news_Panel->Hide();
    if (isMarketCrisiseNews) {
        // Reverses `Dialogues::PauseSpeedupTimer`: the production flag drops at once, the speed-up
        // flag 0.3 later and only if its timer is shown.
        CountDownTimer2::isProductionTimerCompleted = false;
        if (speedupTimer->IsShown()) {
            After(0.3f, [] { SpeedUpButton::isTimerCompleted = false; });
            After(1, [this] { isMarketCrisiseNews = false; });
        }
    }
    UIManager::Instance->SparksAnimOn();
}

}  // namespace wm
