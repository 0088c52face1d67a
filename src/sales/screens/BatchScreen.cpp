/*
 * Builds the screen where the player chooses how many bikes to make. The views hold almost no
 * state: they store their labels, rings, slider and buttons in fields of SliderCopies and
 * UIManager, and pass slider moves and clicks back to SliderCopies. The cartons and the staff
 * limit instead keep themselves up to date, by reading the slider and the record while they are
 * animated. The screen and its staff notice both start hidden.
 */
#include <cmath>

#include "core/record/SaveData.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "sales/batch/BatchSize.h"
#include "sales/batch/SliderCopies.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

// One line of the capacity list: a works and the staff that decides its largest batch.
struct Works {
    const char* nameKey;
    int staff;  ///< That it has room for.
};

// Sits in the order of the line index, which also picks the picture, from works-0 to works-4, and
// the fields in SliderCopies. A new line needs a change in all three.
constexpr Works works[SliderCopies::lineCount] = {{"Sales_Works_Team", 4}, {"Sales_Works_Office", 6},
    {"Sales_Works_Mini", 9}, {"Sales_Works_Mega", 15}, {"Sales_Works_Giga", 21}};

// An empty result from LargestBatchFor means that this many staff can build any number, so it gets
// its own wording instead of a count.
Phrase LimitPhrase(int staff) {
    const std::optional<int> limit = LargestBatchFor(staff);
    return limit ? Phrase("Sales_UpToBikes").With("count", Grouped(*limit)) : Phrase("Sales_NoLimit");
}

// Picture and caption start in the unreached colour and go into the fields for this index, through
// which SliderCopies can reach them. The limit goes into no field, as it depends on the table
// alone.
View LevelLine(SliderCopies& batch, int index) {
    const Color unreached = theme::steel.light;
    const SliderCopies::LevelLine fields = batch.Line(index);
    return Row({.gap = 18},
        Picture("sales/works-" + std::to_string(index), {.tint = unreached}).Size(84).Into(fields.line),
        Column({}, Text(Phrase(works[index].nameKey), text::value.Sized(30).Left().In(unreached)).Into(fields.caption),
            Text(LimitPhrase(works[index].staff), text::captionOnDark.Sized(30).Left().Lines(1)))
            .Grow());
}

View Levels(SliderCopies& batch) {
    View lines = Column({.gap = theme::smallGap}, Text(Phrase("Sales_Capacity"), text::headingOnDark.Left().Lines(1)),
        Each(SliderCopies::lineCount, [&](int index) { return LevelLine(batch, index); }));
    // UIManager holds the same two nodes as SliderCopies. They can be copied only here, after the
    // lines above have been built and have filled the fields.
    The<UIManager>().discriptionLineLevel2 = batch.discriptionLineLevel2.Get();
    The<UIManager>().discriptionLineLevel2_txt = batch.discriptionLineLevel2_txt.Get();
    return kit::Glass(std::move(lines)).Width(480);
}

/// A pyramid of cartons that grows with the batch.
View Cartons(SliderCopies& batch) {
    // Five rows of 5, 4, 3, 2 and 1 cartons make 15.
    constexpr int rows = 5, count = rows * (rows + 1) / 2, middleRow = rows / 2;
    constexpr Vec2 size{150, 100};
    Views cartons;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < rows - row; ++column) {
            // The number of cartons placed so far sets the share of the slider at which this one
            // appears. The first needs 0 and so is there from the start, and the last needs 14/15.
            // With the slider halfway, 8 cartons show, since 7/15 is below a half and 8/15 above
            // it.
            const float needed = static_cast<float>(cartons.size()) / count;
            const auto follow = [&batch, needed](Node& carton, float) {
                const bool isPacked = batch.sliderInstance->Fraction() >= needed;
                // Each call covers 0.3 of the way left. Aiming slightly past 0 and 1 lets the fade
                // get to its end, where aiming at 1 itself would only creep closer: from 0 it goes
                // to 0.315, then 0.536, and passes 1 on the ninth call.
                carton.SetOpacity(Lerp(carton.Opacity(), isPacked ? 1.05f : -0.05f, 0.3f));
            };
            // Each row starts half a carton further right than the one below, which centres it:
            // row 0 runs from -300 to 300, row 1 from -225 to 225.
            const float x = static_cast<float>(2 * column + row - rows + 1) / 2 * size.x;
            // Taking 4 off the height makes the rows overlap a little, so that no gap shows
            // between them.
            const float y = static_cast<float>(row - middleRow) * (size.y - 4);
            cartons.push_back(Picture("sales/carton").Size(size).At(x, y).Faded(0).Animated(follow));
        }
    }
    return ScaledToFit({860, 640}, Picture("sales/pallet").Size(820, 60).At(0, -210),
        Stack(std::move(cartons)).At(0, 58), CurrentBike().Size(580, 360).At(0, -150));
}

// The ring goes into the caller's field so that it can be filled later; the figure arrives already
// tied to its own.
View Dial(const Ramp& ramp, const char* icon, const Phrase& caption, Field<Graphic>& ring, ViewOf<Label> figure) {
    return Row({.gap = theme::gap}, kit::Ring(ramp, 150, 18).Into(ring).With(Picture(icon).Size(84)),
        Column({}, Text(caption, text::captionOnDark.Left().Lines(2)), figure.FillWidth()).Grow());
}

View Figures(SliderCopies& batch) {
    const TextStyle figure = text::valueOnDark.Sized(64).Left();
    auto crew = Text("", text::valueOnDark.Sized(30).Left()).Named("limit");
    // Remembers the staff it last showed and writes the label only when the record differs.
    // Starting from -1 makes the first call write, even with no staff at all. The lambda is
    // mutable because it keeps this number between calls.
    const auto followStaff = [staff = -1](Label& label, float) mutable {
        if (std::exchange(staff, Record().employeeQuantity) != Record().employeeQuantity) {
            label.SetText(LimitPhrase(staff));
        }
    };
    return kit::Glass(
        Column({.gap = 18},
            Dial(theme::teal, "icons/bike", Phrase("Sales_BatchSize"), batch.circleImgCopies,
                Text("", figure).Named("copies").Into(batch.copiesAmountUI)),
            Dial(theme::volt, "icons/coin", Phrase("Sales_ShareOfCoins"), batch.circleImgPercent,
                Text("", figure).Named("share").Into(batch.percentageofCoinstUI)),
            kit::Divider(theme::slate),
            CaptionedValue(kit::IconTile("icons/staff", theme::teal, 72), Phrase("Sales_StaffCanBuild"),
                crew.Animated(followStaff)),
            CaptionedValue(kit::IconTile("icons/coins-small", theme::blue, 72), Phrase("Sales_MoneyLeft"),
                Text("", figure.Sized(42).In(theme::volt.light)).Named("left").Into(batch.sliderTotalCoinstUI))))
        .Width(500);
}

View Dock(SliderCopies& batch) {
    auto& office = The<UIManager>();
    // Shared by the two buttons stacked in the same place. They differ in wording and icon, and
    // the second starts hidden.
    const auto confirm = [&] { batch.CloseCopiesOption(); };
    auto finance = kit::HubButton(
        "finance", "icons/bank", theme::blue, Phrase("Progress_Finance"), [&] { office.MouseClick("InfoOn"); });
    // Takes the pointer before the button is moved into the row below. Level 1 is checked again
    // each time the dock is shown, so the button turns up once the record has reached it.
    const auto offerFinance = [finance = finance.Get()] { finance->SetVisible(Record().isLevel1); };
    return Panel({.color = theme::ink, .bottom = theme::night},
        Row({.gap = theme::largeGap, .padding = {theme::largeGap, 0}}, std::move(finance),
            Column({}, Text(Phrase("Sales_HowManyBikes"), text::headingOnDark.Lines(1)),
                kit::Slider(
                    "slider", {.min = 1, .max = 1, .value = 1, .whole = true},
                    [&](float copies) { batch.OnValueChanged(copies); }, theme::teal, theme::navy)
                    .Into(batch.sliderInstance))
                .Grow(),
            Stack(kit::TextButton("confirm", Phrase("Sales_Produce"), confirm, {.icon = "icons/factory", .height = 132})
                      .FillWidth()
                      .Into(office.sliderCopiesApplyBtn),
                kit::TextButton(
                    "confirm", Phrase("Sales_BuildAndSell"), confirm, {.icon = "icons/store", .height = 132})
                    .FillWidth()
                    .Hidden()
                    .Into(office.sliderCopiesApplyBtn2))
                .Width(500))
            .Fill())
        .Height(210)
        .OnShown(offerFinance);
}

// Closing the notice and choosing to hire call different methods of SliderCopies, so the two ways
// out must stay apart. The text is empty here and has a field of its own.
View StaffMessage(SliderCopies& batch) {
    return kit::Modal("staff-notice", Phrase("Sales_MoreHands"),
        {.icon = "icons/staff",
            .ramp = theme::teal,
            .size = {1240, 600},
            .onClose = [&] { batch.CopiesMessageJustOff(); }},
        Row({.gap = theme::largeGap, .align = Align::Stretch}, Picture("sales/help-wanted").Width(440),
            Column({.gap = theme::gap},
                Text("", text::body.Sized(36)).Named("text").Grow().Into(batch.messageBoxMoreEmployees_txt),
                kit::TextButton(
                    "hire", Phrase("Sales_HireStaff"), [&] { batch.CopiesMessageOff(); }, {.icon = "icons/staff"}))
                .Grow()))
        .Hidden()
        .Into(batch.messageBoxMoreEmployees_1);
}

}  // namespace

// C++ leaves open in which order the parts of the column are built. No builder may therefore read
// a field that another one fills: the cartons look at the slider only once they are animated, when
// the dock has made it.
View BatchScreen() {
    auto& batch = The<SliderCopies>();
    return kit::FullScreen("batch", "sales/warehouse",
        Column({},
            Row({.gap = theme::gap, .padding = {theme::largeGap, theme::gap}}, Levels(batch),
                Cartons(batch).Height(640).Grow().Anchor(anchor::bottom), Figures(batch))
                .Grow(),
            Dock(batch)))
        .With(StaffMessage(batch))
        .Hidden()
        .Into(The<UIManager>().creatBikeCopies_Panel);
}

}  // namespace wm
