/*
 * Rates the design whenever the card is shown, then fills in the three part rows and the selling
 * price. The rows come from the tiers held by RatingSystem, so they must be shown before its
 * review is closed and the tiers are reset.
 */
#include "sales/rating/ShareSystem.h"

#include "core/record/SaveData.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"
#include "sales/rating/PartTiers.h"
#include "sales/rating/RatingSystem.h"

namespace wm {
namespace {

void ShowPart(BikePart part, int tier, Label& name, Graphic& bar) {
    const TierFacts* facts = FactsOfTier(part, tier);
    // A tier without facts leaves the label and the bar as they were.
    if (facts == nullptr) return;
    name.SetText(facts->cardName);
    bar.SetFill(facts->cardBar);
}

}  // namespace

void ShareSystem::OnShown() {
    RatingSystem::Instance->ReviewForIndex();
    FrameInfo();
    BatteryInfo();
    EngineInfo();
    AverageValue();
}

void ShareSystem::FrameInfo() {
    ShowPart(framePart, RatingSystem::Instance->frameReviewPoint, *frameText, *frameSlider);
}

void ShareSystem::BatteryInfo() {
    ShowPart(batteryPart, RatingSystem::Instance->batteryReviewPoint, *batteryText, *batterySlider);
}

void ShareSystem::EngineInfo() {
    ShowPart(enginePart, RatingSystem::Instance->engineReviewPoint, *engineText, *engineSlider);
}

void ShareSystem::AverageValue() { sellingPriceUI->SetText(Dollars(Record().sellingPrice)); }

}  // namespace wm
