/*
 * Runs the price step in one of two modes: a free slider, or a partner's price with the slider
 * locked. Both pass a price through `Weigh`, which sets the income and the sale band, and then
 * `ShowVerdict`, which colours the figures and shows or hides the apply button. Only a changed
 * price is written to the record and saved; the opening price is just displayed.
 */
#include "sales/price/SliderPrice.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "sales/contracts/Partners.h"
#include "sales/price/Pricing.h"

namespace wm {

void SliderPrice::Start() {
    After(0.3f, [this] { StartSliderValue(); });
}

void SliderPrice::ContractControl() {
    // Until the slider is set up, the button would confirm the last design's price.
    if (!Record().isContractOn) {
        applyButton->Hide();
        After(0.3f, [this] { StartSliderValue(); });
    } else if (const auto partner = RunningPartner(Record())) {
        applyButton->Hide();
        // The partner's price is on the record at once, while the slider follows half a second
        // later.
        Record().sellingPrice = partners[*partner].price;
        After(0.5f, [this] { IncomeSetup(); });
    }
}

void SliderPrice::SliderPriceTrigger() {
    // A running contract overrides the free slider for a past model too.
    if (RunningPartner(Record())) return ContractControl();
    Unlock();
    ShowOpeningPrice();
}

void SliderPrice::StartSliderValue() {
    // The bounds come first, so that the opening value is set within the range of this design.
    Unlock();
    sliderInstance->SetValue(sellingPrice);
    ShowOpeningPrice();
}

void SliderPrice::IncomeSetup() {
    const auto partner = RunningPartner(Record());
    // The contract is looked up again because this runs after a delay.
    if (!partner) return;
    const float price = partners[*partner].price;
    // `Weigh` takes the band from the record's cost and the income from the game's, so the two are
    // matched before it runs.
    Record().bikeCost = Game::Instance->bikeCost;
    // Set silently because `OnValueChanged` is called directly below.
    sliderInstance->SetValueSilently(price);
    sliderInstance->SetUsable(false);
    OnValueChanged(price);
    // Comes last, since the verdict hides the button at a loss and a fixed price leaves the player
    // nothing to adjust.
    applyButton->Show();
}

void SliderPrice::OnValueChanged(float value) {
    Dialogues::Instance->PricePointArrowOff();
    Weigh(value);
    // Breaking even is accepted once the price has been moved, whereas the opening price needs a
    // real gain.
    ShowVerdict(totalIncome >= 0);
    if (totalIncome >= 0) pricePointArrow->SetVisible(!Record().isLevel2);

    Record().sellingPrice = value;
    Record().bikeIncomeValue = totalIncome;
    Game::Instance->OnSaveGame();
}

bool SliderPrice::IsPriceTooLow() const { return !applyButton->IsVisible() && totalIncome <= 0; }

void SliderPrice::Unlock() {
    sliderInstance->SetUsable(true);
    sliderInstance->SetBounds(lowestPrice, HighestPrice(Record().bikeCost));
}

void SliderPrice::ShowOpeningPrice() {
    Weigh(sliderInstance->Value());
    ShowVerdict(totalIncome > 0);
}

// With both costs at 1,000, a price of 2,500 gives an income of 1,500 and a sale potential of 70%.
void SliderPrice::Weigh(float price) {
    totalIncome = price - Game::Instance->bikeCost;
    sellingPriceUI->SetText(Dollars(price));
    totalIncomeUI->SetText(Shortest(totalIncome));

    const PriceBand& band = BandOfPrice(price, Record().bikeCost);
    priceReviewPoint = band.reviewPoint;
    toHighSellingPrice = band.salePotential;
    salePotential_txt->SetText(Grouped(100 * band.salePotential) + "%");
    salePotential_txt->SetColor(band.color);
    salePotential_img->SetFill(band.salePotential);
    salePotential_img->SetColor(band.color);
}

void SliderPrice::ShowVerdict(bool acceptable) {
    applyButton->SetVisible(acceptable);
    sellingPriceUI->SetColor(acceptable ? incomeGreen : lossRed);
    totalIncomeUI->SetColor(acceptable ? incomeGreen : lossRed);
}

}  // namespace wm
