/*
 * Builds the screen that shows one past model: the bike with arrows to its neighbours, a column of
 * eight figures, and a dock with the unsold stock and what can be done about it. The builders
 * place empty widgets and hand them to MyBikesManager through Into; the manager owns the content,
 * and taps go straight back to its methods. Card and empty notice share one place, and both are
 * given to the manager. The whole screen starts hidden and is reached through the office's
 * myBikes_Panel.
 */
#include <utility>

#include "office/hub/UIManager.h"
#include "sales/history/MyBikesManager.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

constexpr float figuresWidth = 720;

// The line that moves is wrapped in a Stack of fixed height, so the slide shifts it inside its
// slot while the column keeps its spacing. The row number is also the index into arrayBikesData,
// which therefore needs an entry for each row built.
View FigureRow(MyBikesManager& history, int row, std::string name, std::string_view icon, const Ramp& ramp,
    const Phrase& caption, Field<Label>& value) {
    View line = Row({.gap = 15}, kit::IconTile(icon, ramp, 57), Text(caption, text::captionOnDark.Left().Lines(1)),
        Text("", text::valueOnDark.Sized(30).Right()).Named(std::move(name)).Grow().Into(value));
    // Takes the pointer while the line is still at hand; the handler hangs on the same line it
    // moves.
    const auto slideIn = [line = line.Get()] {
        // Resets the start on each showing, so the line comes in from 30 units aside again instead
        // of resting at 0 from last time.
        line->SetX(30);
        line->MoveXTo(0, 0.2f).With(Ease::OutQuad);
    };
    return Stack(line.FillWidth().OnShown(slideIn).Into(history.arrayBikesData[row])).Height(66);
}

View Figures(MyBikesManager& history) {
    int row = 0;
    // Hands out row numbers through the shared counter, so call order decides the index: "frame"
    // gets 0, "profit" gets 7. Keep the calls as separate statements, because the arguments of a
    // single function call may be evaluated in any order.
    const auto next = [&](std::string name, std::string_view icon, const Ramp& ramp, const Phrase& caption,
                          Field<Label>& value) {
        return FigureRow(history, row++, std::move(name), icon, ramp, caption, value);
    };
    Views rows;
    rows.push_back(next("frame", "icons/wrench", theme::blue, PartCaption(framePart), history.frame_txt));
    rows.push_back(next("battery", "icons/bolt", theme::teal, PartCaption(batteryPart), history.battery_txt));
    rows.push_back(next("engine", "icons/gear", theme::coral, PartCaption(enginePart), history.engine_txt));
    rows.push_back(next("made", "icons/factory", theme::steel, Phrase("Sales_Produced"), history.bikeCreated_txt));
    rows.push_back(next("spent", "icons/bank", theme::steel, Phrase("Sales_Costs"), history.bikeExpence_txt));
    rows.push_back(next("rank", "icons/star", theme::violet, Phrase("Sales_Rating"), history.rank_txt));
    rows.push_back(next("sold", "icons/cart", theme::blue, Phrase("Sales_Sold"), history.bikeSold_txt));
    rows.push_back(next("profit", "icons/coin", theme::teal, Phrase("Marketing_Income"), history.bikeProfit_txt));
    // Eight rows of 66 and seven gaps of 6 make 570 units of height, before whatever the glass
    // adds.
    return kit::Glass(Column({.gap = 6}, std::move(rows))).Width(figuresWidth);
}

View Exhibit(MyBikesManager& history) {
    // The taps capture by reference, but reach only the manager, which is itself a reference to a
    // shared object, so they remain valid after this function has returned.
    const auto arrow = [](std::string name, const char* icon, Vec2 side, Action onTap) {
        return kit::RoundButton(std::move(name), icon, theme::blue, std::move(onTap), 108).Anchor(side);
    };
    return Column({.gap = 6}, Text("", text::title.Left()).Named("name").Into(history.bikeName_txt),
        // The model's label: its stars, its price and the day it was made.
        Row({.gap = theme::gap}, Stars(220, Into(history.fillStars)),
            kit::Well(
                Row({.gap = theme::smallGap}, Picture("sales/price-tag").Size(54),
                    Text("", text::valueOnDark.Sized(40).In(theme::volt.light)).Named("price").Into(history.price_txt)),
                theme::night, {theme::gap, 3}),
            Text("", text::bodyOnDark.Sized(28).Left().Lines(1)).Named("date").Into(history.date_txt).Grow()),
        Stack(OnTurntable(Bike().Into(history.bike)).Fill().Margin({100, 0}),
            arrow("older", "icons/back", anchor::left, [&] { history.PreviousPicture(); }).Into(history.left_btn),
            arrow("newer", "icons/next", anchor::right, [&] { history.NextPicture(); }).Into(history.right_btn))
            .Grow());
}

/// A dark button for the stock. Its component dims the caption, so the face keeps its colour while locked.
ViewOf<Button> StockButton(std::string name, Action onTap, ViewOf<Image> icon, ViewOf<Label> caption) {
    // The resting look. The handler below changes only the face and border colours; the lower
    // colour, the radius and the lip stay as given here.
    const BoxStyle face{.color = theme::steel.base,
        .bottom = theme::navy,
        .radius = theme::radius,
        .border = 3,
        .lip = 9,
        .lipColor = theme::night};
    const auto dim = [](Box& box, ControlState state) {
        box.Style().color = state.usable ? theme::steel.base : theme::ink;
        box.Style().borderColor = state.usable ? theme::volt.base : theme::slate;
    };
    return Tappable(std::move(name), std::move(onTap),
        Panel(face, Row({.gap = 15, .padding = {21, 6, 21, 12}}, icon.Size(76), caption.Grow()).Fill())
            .Fill()
            .Styled(dim))
        .Height(126);
}

// The fleet button gets an empty action, so this view binds nothing to its tap; the button, its
// icon and its caption go to the manager. Beside the fixed 380 of the stock count, the buttons
// grow in the ratio 1.3 : 1 : 1.3.
View Dock(MyBikesManager& history) {
    const TextStyle caption = text::headingOnDark.Sized(32).Lines(2);
    return Panel({.color = theme::ink, .bottom = theme::night},
        Row({.gap = theme::gap, .padding = {theme::largeGap, 0}},
            CaptionedValue(Picture("sales/carton").Size(120, 80), Phrase("Sales_Unsold"),
                Text("", text::valueOnDark.Sized(52).Left()).Named("unsold").Into(history.unsoldBike_txt))
                .Width(380),
            StockButton("fleet", {}, Picture("icons/bike").Into(history.addToMyFleet_Btn_icon),
                Text("", caption).Into(history.addToMyFleet_Btn_txt))
                .Grow(1.3f)
                .Into(history.addToMyFleet_btn),
            StockButton(
                "sell-out", [&] { history.SaleWithDiscount(); }, Picture("sales/price-tag"),
                Text(Phrase("Sales_SellOut"), caption).Into(history.sell_txt))
                .Grow()
                .Into(history.sell_btn),
            kit::TextButton("again", Phrase("Sales_ProduceAgain"), [&] { history.SellThisBikeAgain(); },
                {.icon = "icons/factory", .textSize = 34, .height = 126})
                .Grow(1.3f)
                .Into(history.again_btn))
            .Fill())
        .Height(180);
}

}  // namespace

View HistoryScreen() {
    auto& office = The<UIManager>();
    auto& history = The<MyBikesManager>();
    // The upper margin of 120 keeps the figures below the close button in the top right corner.
    View card =
        Row({.gap = theme::largeGap}, Exhibit(history).FillHeight().Grow(), Figures(history).Margin({0, 120, 0, 0}));
    // Stands in for the card when there is no model to show: a faded showroom bike where the
    // exhibit would be, and a panel as wide as the figures.
    View empty = Row({.gap = theme::largeGap},
        Stack(OnTurntable(Bike(ShowroomLook(0)).Faded(0.3f)).Fill().Margin({100, 120, 100, 0})).FillHeight().Grow(),
        kit::Glass(Column({.gap = theme::gap}, Picture("icons/history").Height(150),
                       Text(Phrase("Sales_NoModels"), text::headingOnDark.Sized(42)).Named("empty")),
            60)
            .Width(figuresWidth));
    // The close button sits beside card and notice rather than in either, so the screen can be
    // left whichever of them is shown.
    return kit::FullScreen("history", "sales/showroom",
        Column({},
            Stack(card.Fill().Into(history.modelCard), empty.Fill().Hidden().Into(history.emptyNotice),
                kit::CloseButton([&] { office.CloseMyBikeScene2(); })
                    .Anchor(anchor::topRight, {0, -theme::smallGap})
                    .Into(history.exit_btn))
                .Padding({theme::largeGap, 18})
                .Grow(),
            Dock(history)))
        .Hidden()
        .Carry(history)
        .Into(office.myBikes_Panel);
}

}  // namespace wm
