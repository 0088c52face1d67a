/*
 * Draws a sub-rating for each of four cards, combines them into one overall figure and saves that
 * figure, rounded, as the record's rank. Showing the result is a separate stage: a card's start
 * launches a counting animation over the rating already drawn, and the animation ends in the
 * verdict phrase. The tiers and the price point feed both the draw and the choice of phrase, so
 * they must keep their values until the last card has spoken; closing the review sets them to
 * zero.
 */
#include "sales/rating/RatingSystem.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/text/BikeName.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "sales/price/SliderPrice.h"
#include "sales/rating/Rating.h"

namespace wm {

// The order matches the cards, and an index outside 0 to 3 throws.
int RatingSystem::PointOf(int card) const {
    const std::array<int, subjectCount> points{
        frameReviewPoint, batteryReviewPoint, engineReviewPoint, SliderPrice::Instance->priceReviewPoint};
    return points.at(card);
}

void RatingSystem::ReviewForIndex() {
    for (int card = 0; card < cardCount; ++card) {
        // When no sub-rating can be drawn for the point, the card keeps the rating it had before.
        cards_[card].rating = DrawSubRating(card, PointOf(card), Rng()).value_or(cards_[card].rating);
    }
    averageReviewPoint = OverallRating({ratingIndex1, ratingIndex2, ratingIndex3, ratingIndex4});
    hasRated_ = true;
    // The rank must be set before the save below, because SellingRating falls back on it after a
    // restart.
    Record().rankIndex = RoundToInt(averageReviewPoint);
    Game::Instance->OnSaveGame();
}

float RatingSystem::SellingRating() const {
    // An average of 7.4 rounds to 7 and gives 0.7, the same share that the saved rank of 7 gives
    // later.
    return static_cast<float>(hasRated_ ? RoundToInt(averageReviewPoint) : Record().rankIndex) / 10;
}

void RatingSystem::ClearCards() {
    bikeNameToken = *BikeName::bikeName;
    reviewText->SetText(Phrase("Отзовы").With("bike", bikeNameToken));
    for (int card = 0; card < cardCount; ++card) {
        ShowScore(card, 0);
        cards_[card].phrase->SetText("");
    }
    averageRating->Hide();
}

void RatingSystem::BeforeReview(int card) {
    // The first card has to start before the others, since starting it wipes whatever they show.
    if (card == 0) ClearCards();
    StopCount(card);
    cards_[card].presentation = StartRoutine(Present(card));
}

/// The figure runs up to ten, sinks back to the verdict, and then the reviewer speaks.
Routine RatingSystem::Present(int card) {
    constexpr float settleSeconds = 0.5f;
    Card& state = cards_[card];
    co_await Seconds(1);

    // The count adds frame time, so it lasts about a second. Clearing isCounting from outside also
    // ends the loop, and then the settling below is skipped and the verdict comes at once.
    for (state.isCounting = true; state.isCounting && state.progress < 1;) {
        ShowScore(card, state.progress);
        co_await NextFrame();
        state.progress += Scene::Current().FrameSeconds();
    }
    if (state.isCounting) {
        state.isCounting = false;
        state.progress = 0;
        for (float time = 0; time < settleSeconds; time += Scene::Current().FrameSeconds()) {
            ShowScore(card, Lerp(1, state.rating, Eased(Ease::OutCubic, time / settleSeconds)));
            co_await NextFrame();
        }
        SoundManager::PlaySound(Sound::OkButton);
        ShowScore(card, state.rating);
        co_await Seconds(0.5f);
    }
    // Review stops this same routine through StopCount, so it has to stay the last step.
    Review(card);
}

void RatingSystem::StopCount(int card) {
    Card& state = cards_.at(card);
    StopRoutine(state.presentation);
    state.isCounting = false;
    state.progress = 0;
}

void RatingSystem::ShowScore(int card, float share) {
    amountTxt[card]->SetText(Grouped(RoundToInt(10 * share)));
    ratingFillImg[card]->SetFill(share);
}

void RatingSystem::Review(int card) {
    StopCount(card);
    SoundManager::PlaySound(Sound::LenguageBtn);
    ShowScore(card, cards_[card].rating);
    // Without a key for this point the phrase keeps its text, which ClearCards had emptied.
    if (const auto key = ReviewKey(card, PointOf(card), Rng().Range(1, reviewsPerTopic + 1))) {
        cards_[card].phrase->SetText(Phrase(*key));
    }
}

void RatingSystem::AverageValue() {
    if (averageRating->IsVisible()) return;
    averageAmountTxt->SetText(std::to_string(Record().rankIndex) + "/10");
    averageRating->Show();
}

void RatingSystem::CloseReview() {
    averageRating->Hide();
    frameReviewPoint = batteryReviewPoint = engineReviewPoint = 0;
    SliderPrice::Instance->priceReviewPoint = 0;
}

}  // namespace wm
