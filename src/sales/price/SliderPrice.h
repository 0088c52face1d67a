#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The workshop's price step: a free slider, or the partner's fixed price under a contract.
class SliderPrice : public Component {
public:
    static inline Ref<SliderPrice> Instance;

    Field<Slider> sliderInstance{"sliderInstance"};
    float sellingPrice = 1000;  ///< Where the free slider opens; the chosen price is the record's.
    float totalIncome = 0;      ///< Price less unit cost.
    Field<Label> sellingPriceUI{"sellingPriceUI"};
    Field<Label> totalIncomeUI{"totalIncomeUI"};
    Field<Node> applyButton{"applyButton"};
    Field<Node> pricePointArrow{"pricePointArrow"};
    Field<Graphic> salePotential_img{"salePotential_img"};
    Field<Label> salePotential_txt{"salePotential_txt"};
    int priceReviewPoint = 0;      ///< What the reviewers make of the price, 0 to 4.
    float toHighSellingPrice = 0;  ///< The share of a batch that can sell at the price.

    /// A new design has reached the price step.
    void ContractControl();
    /// A past model has reached it.
    void SliderPriceTrigger();
    void StartSliderValue();
    /// Locks the slider on the partner's price.
    void IncomeSetup();
    void OnValueChanged(float value);
    /// Whether the step is held up because the price earns nothing.
    bool IsPriceTooLow() const;

private:
    void Start() override;
    void Unlock();
    void ShowOpeningPrice();
    /// Works out and shows the income and the band of a price.
    void Weigh(float price);
    void ShowVerdict(bool acceptable);
};

}  // namespace wm
