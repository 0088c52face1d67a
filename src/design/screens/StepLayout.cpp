/*
 * Supplies the frame and the building blocks that the workshop's steps share. StepScreen lays the
 * step strip, the tray and the parts it is given over one another in a fixed order, and the size
 * constants keep these regions apart. The other functions make tiles, cards and lists: a card from
 * PageCard is both a page and the toggle that CardList registers for it. LiveText and BillRow take
 * functions instead of strings, so their text follows the current state.
 */
#include "design/screens/StepLayout.h"

#include "design/bike/BikeView.h"

namespace wm::workshop {
namespace {

// Shared by NextButton and InTray: the tray's content ends this far from the right edge plus two
// gaps, so it does not run under the button.
constexpr float nextWidth = 360;
constexpr float sideGap = 18;
/// The bar of steps and the figures beside it, lowered in the header to leave the top bar a fingertip's room.
constexpr float barHeight = 100, headerTop = theme::gap,
                barTop = headerTop + (headerHeight - headerTop - barHeight) / 2;

// `number` counts from 0 and is shown plus one. With Colors (2) as the current step, 0 and 1 get
// ticks, 2 shows "3" on a white disc, and 3 and 4 stay muted.
View StepMark(int number, Step current) {
    constexpr const char* captions[] = {
        "Design_Frame", "Design_Parts", "Design_Colours", "Design_Accessories", "Common_Price"};
    const bool isDone = number < static_cast<int>(current), isCurrent = number == static_cast<int>(current);
    const Color disc = isDone ? theme::teal.base : isCurrent ? color::white : theme::navy;
    View badge = isDone
        ? View(Picture("icons/tick").Size(32))
        : Text(std::to_string(number + 1), text::value.Sized(28).In(isCurrent ? theme::teal.lip : theme::mist));
    View content = Row({.gap = theme::smallGap, .padding = {theme::smallGap, 0}, .justify = Align::Centre},
        Panel({.color = disc, .radius = theme::pill}, std::move(badge)).Size(48),
        Text(Phrase(captions[number]),
            text::heading.Sized(31).Lines(1).In(isDone || isCurrent ? color::white : theme::mist)));
    // Accessories takes 1.25 shares and the other four one each, so it gets 1.25 / 5.25, about 24%
    // of the strip.
    return Stack(isCurrent ? kit::ButtonFace(theme::teal, std::move(content)) : content.Fill())
        .Grow(number == static_cast<int>(Step::Accessories) ? 1.25f : 1)
        .FillHeight();
}

View TrayGround() {
    return Panel({.color = theme::ink, .bottom = theme::night},
        Panel({.color = theme::slate}).Height(3).FillWidth().Anchor(anchor::top))
        .Height(trayHeight)
        .FillWidth()
        .Anchor(anchor::bottom);
}

View Between(View content) {
    // The bottom padding is 240 + 18 = 258, which keeps side content clear of the tray.
    return Stack(std::move(content)).Fill().Padding({theme::gap, headerHeight, theme::gap, trayHeight + sideGap});
}

}  // namespace

// Later arguments lie over earlier ones, so `middle` must come before the two sides. The next
// button stands 42 above the bottom: with its height of 156 that leaves another 42 above it in the
// 240 of the tray.
View StepScreen(std::string name, Step step, StepParts parts) {
    return Screen(std::move(name), Header(step, std::move(parts.back)), TrayGround(),
        Stack(std::move(parts.middle)).Fill().Padding({0, headerHeight, 0, trayHeight}),
        Between(Stack(std::move(parts.left)).Width(leftWidth).FillHeight().Anchor(anchor::left)),
        AtRight(std::move(parts.right)), std::move(parts.tray),
        parts.next.Anchor(anchor::bottomRight, {-theme::gap, 42}));
}

View Header(Step step, View back) {
    // The 5 must agree with the Step enum and with the captions in StepMark; a larger count would
    // read past the end of that array.
    View steps = Row({}, Each(5, [step](int number) { return StepMark(number, step); })).Fill();
    return Row({.gap = theme::gap, .padding = {theme::gap, headerTop, rightWidth + 2 * theme::gap, 0}},
        Stack(std::move(back)).Size(102),
        Panel({.color = theme::night.WithAlpha(0.72f), .radius = theme::radius}, std::move(steps))
            .Height(barHeight)
            .Grow())
        .Height(headerHeight)
        .FillWidth()
        .Anchor(anchor::top);
}

// Stands in the room Header leaves at its right. The offset of barTop puts it level with the bar
// of steps: were headerTop 24, barTop would be 24 + (144 - 24 - 100) / 2 = 34.
View HeaderFigure(std::string_view icon, Phrase caption, View figure) {
    return kit::Glass(Row({.gap = theme::smallGap}, Picture(icon).Size(66),
                          Text(std::move(caption), text::captionOnDark.Left().Lines(2)).Grow(), std::move(figure)),
        {sideGap, 6, theme::gap, 6})
        .Size(rightWidth, barHeight)
        .Anchor(anchor::topRight, {-theme::gap, -barTop});
}

View InTray(View content) {
    return Stack(content.Fill())
        .Height(trayHeight)
        .FillWidth()
        .Margin({0, 0, nextWidth + theme::gap + theme::smallGap, 0})
        .Anchor(anchor::bottom);
}

View AtRight(View content) {
    return Between(Stack(std::move(content)).Width(rightWidth).FillHeight().Anchor(anchor::right));
}

ViewOf<Button> NextButton(Action onTap, View mark) {
    View content = Row({.gap = sideGap, .justify = Align::Centre},
        kit::ButtonText(Phrase("Common_Next"), theme::volt, 48), std::move(mark));
    return Tappable("next", std::move(onTap), kit::ButtonFace(theme::volt, std::move(content), 42))
        .Size(nextWidth, 156);
}

View Podium(View bikes) {
    // Both sizes are in units of a 1200 by 680 box that is then scaled as a whole, so bike and
    // podium keep their relation. The podium comes first, to lie behind the bike.
    return ScaledToFit({1200, 680}, Picture("design/podium").Size(1520, 177).At(0, -278).Floating(),
        bikes.Size(BikeView::sheetSize).At(0, 30));
}

View TabGrid(Views tiles, float rowHeight) {
    return Grid({.columns = 2, .gap = theme::smallGap, .rowHeight = rowHeight}, std::move(tiles))
        .FillWidth()
        .Anchor(anchor::top);
}

ViewOf<Toggle> TabTile(std::string name, std::string_view picture, const char* captionKey, Action open) {
    return kit::Tile(
        std::move(name), nullptr, Picture(picture).Fill(), Phrase(captionKey), [open = std::move(open)](bool on) {
            // The handler also hears of switching off. Without the test, the tab being left would
            // open itself again.
            if (on) open();
        });
}

ViewOf<Toggle> GroupTile(BikePartGroup group, Action open) {
    const AccessoryGroup& info = GroupInfo(group);
    // The group's first accessory supplies the picture, so the group must not be empty.
    return TabTile(std::string(info.name), AccessoryCatalogue(group).front().image, info.captionKey, std::move(open));
}

View Thumbnail(ViewOf<Image> picture, const Ramp& ramp, float side) {
    return kit::Showcase(ramp, picture.Fill()).Padding(3).Size(side);
}

const Ramp& RampOf(AccessoryGrade grade) {
    // Static because a reference to an entry is returned; a plain local array would be gone by
    // then. The entries follow the order of AccessoryGrade.
    static constexpr Ramp ramps[] = {theme::frost, theme::teal, theme::blue, theme::violet, theme::volt};
    return ramps[static_cast<int>(grade)];
}

Phrase NameOf(AccessoryGrade grade) {
    constexpr const char* keys[] = {"Design_Stock", "Design_Casual", "Design_Rare", "Design_Epic", "Design_Legendary"};
    return Phrase(keys[static_cast<int>(grade)]);
}

ViewOf<Toggle> PageCard(std::string name, View content) {
    return Switchable(
        std::move(name), nullptr, {}, kit::Card(std::move(content), theme::smallGap).Fill(), SelectionRing())
        .Size(cardSize);
}

View SelectionRing() {
    // The margin of -6 pushes the ring outside the control, and the radius grows by the same 6 so
    // that the corners stay parallel.
    return Panel({.color = color::clear, .radius = theme::radius + 6, .border = 8, .borderColor = theme::volt.base})
        .Fill()
        .Floating()
        .Margin(-6)
        .WhenSelected();
}

ViewOf<PagedScrollList> CardList(std::string name, Views cards, const Action& onPage) {
    auto list = Pager(std::move(name), {.pageLength = cardSize.x + theme::gap, .flush = true}, std::move(cards));
    // The cast is unchecked: each view in `cards` must be a Toggle, as PageCard makes them. An
    // empty list simply skips the loop.
    for (int page = 0; page < list->PageCount(); ++page) list->AddPageToggle(static_cast<Toggle&>(list->PageAt(page)));
    // `onPage` is copied, since the reference may not outlive this call. The page number is
    // dropped, so the receiver has to find the current page itself.
    list->onPageSelected.Bind([onPage](int) { onPage(); });
    return list.Padding({theme::smallGap, 0});
}

ViewOf<Label> LiveText(std::function<std::string()> text, const TextStyle& style) {
    // `text` is called on each update, but the label is set only when the result differs from the
    // last one: "$120" three times running sets it once.
    return Text({}, style).Animated([text = std::move(text), shown = std::string()](Label& label, float) mutable {
        if (std::string now = text(); now != shown) label.SetText(shown = std::move(now));
    });
}

View BillRow(View icon, View caption, std::function<std::string()> amount) {
    return Row({.gap = theme::smallGap}, std::move(icon), caption.Grow(),
        LiveText(std::move(amount), text::valueOnDark.Sized(29).Right()));
}

}  // namespace wm::workshop
