#include "core/money/Game.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"
#include "sales/price/Pricing.h"
#include "sales/price/SliderPrice.h"
#include "sales/screens/SalesViews.h"
#include "sales/screens/WorkshopSteps.h"

namespace wm {
namespace {

/// Ten shoppers, of whom as many light up as would buy.
View Shoppers(SliderPrice& price) {
    constexpr int count = 10;
    const auto shopper = [&price](int index) {
        return Picture("sales/shopper-" + std::to_string(index)).Size(66, 84).Animated([&price, index](Image& face, float) {
            const bool buys = static_cast<float>(index) + 0.5f < price.toHighSellingPrice * count;
            face.SetColor(Mix(face.GetColor(), buys ? color::white : theme::navy.WithAlpha(0.7f), 0.25f));
            face.SetY(Lerp(face.Position().y, buys ? 4.0f : -4.0f, 0.25f));
        });
    };
    return Grid({.columns = count / 2, .gap = 6}, Each(count, shopper));
}

View SalePotential(SliderPrice& price) {
    const Ramp untinted{color::white, color::white, theme::grey.base};
    return kit::Well(
        Row({.gap = theme::largeGap},
            Column({.gap = 6}, Text(Phrase("Sales_Potential"), text::captionOnDark.Left().Lines(1)), Shoppers(price))
                .Grow(),
            kit::Ring(untinted, 200, 24, theme::navy)
                .Into(price.salePotential_img)
                .With(Text("", text::valueOnDark.Sized(52)).Named("potential").Into(price.salePotential_txt))),
        theme::night);
}

View Figure(const Phrase& caption, ViewOf<Label> value) {
    return kit::Well(CaptionedValue(Picture("icons/coin").Size(60), caption, std::move(value)), theme::night, {18, 9})
        .Grow();
}

/// "Next" or, while the price is too low for it, what to do about that.
View Confirmation(SliderPrice& price) {
    auto hint = Text(Phrase("Sales_PriceTooLow"), text::bodyOnDark.Sized(30).In(theme::coral.light)).Named("hint");
    const auto next = [] { OpenCloseNewBikePanel::Instance->SellSetUpToShare(); };
    return Stack()
        .Height(theme::buttonHeight)
        .Animated([&price, hint = hint.Get()](Node&, float) {
            hint->SetVisible(!price.applyButton->IsVisible() && price.totalIncome <= 0);
        })
        .With(hint.Hidden(), kit::PrimaryButton("next", Phrase("Common_Next"), next)
                                 .FillWidth()
                                 .With(kit::PointingArrow(kit::Side::Left).Hidden().Into(price.pricePointArrow))
                                 .Hidden()
                                 .Into(price.applyButton));
}

}  // namespace

View PriceStep() {
    auto& price = The<SliderPrice>();
    const TextStyle figure = text::valueOnDark.Sized(42).Left();
    const SliderRange range{.min = lowestPrice, .max = HighestPrice(0), .value = lowestPrice, .whole = true};
    return kit::Glass(
        Column({.justify = Align::Stretch},
            Row({.gap = theme::gap}, Picture("sales/price-tag").Size(104).Animated(kit::Sway{6, 2.4f}),
                Text(Phrase("Sales_SellingPrice"), text::headingOnDark.Left().Lines(2)).Grow(),
                Text("", text::valueOnDark.Sized(80).Right()).Named("amount").Width(380).Into(price.sellingPriceUI)),
            kit::Slider("slider", range, [&](float value) { price.OnValueChanged(value); }, theme::teal, theme::night)
                .Into(price.sliderInstance)
                .With(kit::PointingArrow(kit::Side::Left).Hidden().Into(The<Dialogues>().pricePointArrow)),
            Row({.gap = 18},
                Figure(Phrase("Sales_UnitCost"), Text("", figure).Named("cost").Into(The<Game>().bikeCostUIText)),
                Figure(Phrase("Sales_IncomePerBike"), Text("", figure).Named("income").Into(price.totalIncomeUI))),
            SalePotential(price), Confirmation(price)),
        30)
        .Named("price")
        .Fill();
}

}  // namespace wm
