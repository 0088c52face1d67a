/*
 * Fills the gauge with the record's coins as a share of fullCompanyWorth, and gives the three
 * chart bars random heights that carry no data.
 */
#include "sales/rating/RatingValue.h"

#include "core/record/SaveData.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "sales/rating/Rating.h"

namespace wm {

void RatingValue::UpdateRating() {
    totalMoney = fullCompanyWorth;
    // Coins worth a quarter of the total give 25 here and a fill of 0.25.
    percentage = Record().coinsCost / totalMoney * 100;
    progress = percentage / 100;
    ratingImg->SetFill(progress);
    coinsText->SetText(ScoreShow());
    chartFills[0]->SetFill(Rng().Range(0.3f, 0.6f));
    chartFills[1]->SetFill(Rng().Range(0.2f, 0.4f));
    chartFills[2]->SetFill(Rng().Range(0.1f, 0.7f));
}

std::string RatingValue::ScoreShow() const { return ScoreText(Record().coinsCost); }

}  // namespace wm
