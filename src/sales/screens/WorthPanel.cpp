/*
 * Builds the window that shows what the company is worth: a ring with the coin count beside a
 * skyline of rival towers. Nothing is calculated here. Gauge and Skyline hand their ring, text and
 * coloured towers to RatingValue through Into, and WorthPanel hands the finished window to the
 * UIManager's rating_Panel, so code that fills or opens them works through those fields. The
 * window starts hidden, and closing it goes through the UIManager's MouseClick.
 */
#include "office/hub/UIManager.h"
#include "sales/rating/Rating.h"
#include "sales/rating/RatingValue.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

View Gauge(RatingValue& worth) {
    return kit::Card(Column({.gap = theme::smallGap, .align = Align::Centre, .justify = Align::Centre},
        kit::Ring(theme::volt, 440, 48, theme::sand)
            .Into(worth.ratingImg)
            .With(Column({.align = Align::Centre}, Picture("icons/coins-large").Size(170).Animated(kit::Bob{5}),
                Text("", text::value.Sized(76)).Named("coins").Into(worth.coinsText))),
        Text(Phrase("Sales_WorthGoal").With("coins", ScoreText(fullCompanyWorth)), text::body)));
}

View Skyline(RatingValue& worth) {
    // One index picks the colour, the tower picture and the slot in chartFills: 0 gives teal,
    // sales/rival-tower-0 and chartFills[0]. A fourth colour therefore needs a fourth picture and
    // slot.
    const std::array ramps{theme::teal, theme::violet, theme::coral};
    // Each rival builds its own kind of tower, and the part built so far is in its colour.
    const auto bar = [&](int index) {
        const std::string tower = "sales/rival-tower-" + std::to_string(index);
        return Stack(Picture(tower, {.tint = theme::night.WithAlpha(0.25f)}).Fill(),
            Picture(tower, {.tint = ramps[index].light, .sweep = Sweep::Upward}).Fill().Into(worth.chartFills[index]))
            .Size(110, 380);
    };
    return ScaledToFit({700, 600}, Picture("sales/worth-skyline").Fill(),
        Row({.gap = theme::largeGap}, Each(ramps.size(), bar)).At(-100, -50));
}

}  // namespace

View WorthPanel() {
    auto& office = The<UIManager>();
    auto& worth = The<RatingValue>();
    return kit::Modal("rating", Phrase("Sales_WorthTitle"),
        {.icon = "icons/trophy", .size = {1440, 807}, .onClose = [&] { office.MouseClick("RatingOff"); }},
        Row({.gap = theme::gap, .align = Align::Stretch}, Gauge(worth).Grow(), Skyline(worth).Width(700)))
        .Hidden()
        .Carry(worth)
        .Into(office.rating_Panel);
}

}  // namespace wm
