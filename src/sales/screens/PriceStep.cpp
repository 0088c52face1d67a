/*
 * Builds the workshop step in which the selling price is set: a slider in the tray, an outlook on
 * the right and, as the way on, a button or a warning. Dragging the slider calls
 * SliderPrice::OnValueChanged, and the labels and the gauge are handed to SliderPrice to fill. The
 * shoppers and the warning work the other way round and read its state on each update, so they
 * need no notification.
 */
#include "design/screens/StepLayout.h"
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
        return Picture("sales/shopper-" + std::to_string(index))
            .Size(66, 84)
            .Animated([&price, index](Image& face, float) {
                // The half makes the count round to the nearest shopper: a value of 0.34 gives 3.4
                // and lights indices 0 to 2, while 0.36 gives 3.6 and lights index 3 too. At 0
                // nobody is lit, at 1 all ten are.
                const bool buys = static_cast<float>(index) + 0.5f < price.toHighSellingPrice * count;
                // Each update covers a quarter of the remaining way, about 68% after four updates.
                // Starting from the current colour lets a shopper turn back midway without a jump;
                // the height below works alike.
                face.SetColor(Mix(face.GetColor(), buys ? color::white : theme::navy.WithAlpha(0.7f), 0.25f));
                face.SetY(Lerp(face.Position().y, buys ? 4.0f : -4.0f, 0.25f));
            });
    };
    return Grid({.columns = count / 2, .gap = 6}, Each(count, shopper));
}

View Outlook(SliderPrice& price) {
    // The gauge gets no hue of its own from this ramp.
    const Ramp untinted{color::white, color::white, theme::grey.base};
    View gauge = kit::Ring(untinted, 190, 22)
                     .Into(price.salePotential_img)
                     .With(Text("", text::valueOnDark.Sized(52)).Named("potential").Into(price.salePotential_txt),
                         kit::PointingArrow(kit::Side::Left).Hidden().Into(price.pricePointArrow));
    return kit::Glass(
        Column({.gap = theme::smallGap}, Text(Phrase("Sales_Potential"), text::bodyOnDark.Sized(30).Lines(1)),
            Stack(std::move(gauge)), Shoppers(price),
            kit::Well(Row({.gap = theme::smallGap},
                          Text(Phrase("Sales_IncomePerBike"), text::captionOnDark.Left().Lines(2)).Grow(),
                          Text("", text::valueOnDark.Sized(42)).Named("income").Into(price.totalIncomeUI)),
                theme::night, {18, 9})),
        21)
        .FillWidth()
        .Anchor(anchor::top);
}

View PriceSlider(SliderPrice& price) {
    // The thumb starts at the lower bound, and only whole prices can be chosen.
    const SliderRange range{.min = lowestPrice, .max = HighestPrice(0), .value = lowestPrice, .whole = true};
    return Column({.gap = 6, .padding = {theme::largeGap, 0, theme::gap, 0}, .justify = Align::Centre},
        Row({.gap = 18, .justify = Align::Centre}, Picture("sales/price-tag").Size(92).Animated(kit::Sway{6, 2.4f}),
            Text(Phrase("Sales_SellingPrice"), text::headingOnDark.Lines(1)),
            Text("", text::valueOnDark.Sized(76).Left()).Named("amount").Width(380).Into(price.sellingPriceUI)),
        kit::Slider(
            "slider", range, [&](float value) { price.OnValueChanged(value); }, theme::teal, theme::navy)
            .Into(price.sliderInstance)
            .With(Stack(kit::PointingArrow().Hidden().Into(The<Dialogues>().pricePointArrow))
                      .Size(96)
                      .Anchor(anchor::left)));
}

/// "Next" or, while the price is too low for it, what to do about that.
View Confirmation(SliderPrice& price) {
    // The panel's Instance is looked up on the tap, not while building, so it has to exist only by
    // then.
    auto next = workshop::NextButton([] { OpenCloseNewBikePanel::Instance->SellSetUpToShare(); });
    auto hint = Text(Phrase("Sales_PriceTooLow"), text::bodyOnDark.Sized(30).In(theme::coral.light)).Named("hint");
    // Governs the warning alone; the button is left to SliderPrice, which gets it as applyButton.
    const auto explain = [&price, hint = hint.Get()](Node&, float) { hint->SetVisible(price.IsPriceTooLow()); };
    // Read before the button is handed to the Stack. The warning then fills exactly the button's
    // area, and the layout holds still when one replaces the other.
    const Vec2 size = next->GetPlacement().size;
    return Stack(hint.Fill().Hidden(), next.Hidden().Into(price.applyButton)).Size(size).Animated(explain);
}

}  // namespace

View PriceStep() {
    auto& price = The<SliderPrice>();
    return workshop::StepScreen("price", workshop::Step::Price,
        {
            .back = kit::BackButton([] { OpenCloseNewBikePanel::Instance->SwichSellSetUpToNewBike(); }),
            .left = Stack(),
            .right = Outlook(price),
            .tray = workshop::InTray(PriceSlider(price)),
            .next = Confirmation(price),
        });
}

}  // namespace wm
