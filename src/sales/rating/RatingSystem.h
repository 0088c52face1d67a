#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace wm {

/// Rates a finished design, and presents the rating on four review cards: frame, battery, engine and price.
class RatingSystem : public Component {
    struct Card {
        float rating = 0;    ///< From 0 to 1.
        float progress = 0;  ///< Of its count.
        bool isCounting = false;
        Field<Label> phrase{"phrase"};
        RoutineId presentation{};
    };
    static constexpr int cardCount = 4;
    FieldGroup<std::array<Card, cardCount>> cards_{"cards_"};

public:
    static inline Ref<RatingSystem> Instance;

    // The tiers of the design under work, written by the parts catalogue.
    int frameReviewPoint = 0;
    int batteryReviewPoint = 0;
    int engineReviewPoint = 0;

    float &ratingIndex1 = cards_[0].rating, &ratingIndex2 = cards_[1].rating;
    float &ratingIndex3 = cards_[2].rating, &ratingIndex4 = cards_[3].rating;
    /// The unrounded rating, 0 to 10. It is not saved.
    float averageReviewPoint = 0;

    Fields<Label, cardCount> amountTxt{"amountTxt"};
    Fields<Graphic, cardCount> ratingFillImg{"ratingFillImg"};
    Field<Label>&reviewFrameText = cards_[0].phrase, &reviewBatteryText = cards_[1].phrase;
    Field<Label>&reviewEngineText = cards_[2].phrase, &reviewPriceText = cards_[3].phrase;
    Field<Label> reviewText{"reviewText"};  ///< The header.
    std::string bikeNameToken;
    Field<Node> averageRating{"averageRating"};
    Field<Label> averageAmountTxt{"averageAmountTxt"};

    float &progress1 = cards_[0].progress, &progress2 = cards_[1].progress;
    float &progress3 = cards_[2].progress, &progress4 = cards_[3].progress;
    /// The card's figure is counting. Clearing one cuts the count short.
    bool &review1 = cards_[0].isCounting, &review2 = cards_[1].isCounting;
    bool &review3 = cards_[2].isCounting, &review4 = cards_[3].isCounting;

    /// Draws the four sub-ratings and saves the rank.
    void ReviewForIndex();
    /// The last rating as a share, in tenths. After a restart it is the record's rank.
    float SellingRating() const;

    // Start a card's count. The first also empties all the cards.
    void BeforeReview1() { BeforeReview(0); }
    void BeforeReview2() { BeforeReview(1); }
    void BeforeReview3() { BeforeReview(2); }
    void BeforeReview4() { BeforeReview(3); }
    void BeforeReview(int card);

    // Show a card's verdict at once.
    void Review1() { Review(0); }
    void Review2() { Review(1); }
    void Review3() { Review(2); }
    void Review4() { Review(3); }
    void Review(int card);

    /// Shows the overall card.
    void AverageValue();
    void CloseReview();
    /// Writes the header and empties the cards.
    void ClearCards();

private:
    /// The tier, or for the last card the price point, that a card judges.
    int PointOf(int card) const;
    Routine Present(int card);
    void StopCount(int card);
    void ShowScore(int card, float share);

    bool hasRated_ = false;
};

}  // namespace wm
