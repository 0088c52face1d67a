/*
 * Builds the screen on which a frame shape is chosen: a snapping pager with one showroom page per
 * shape, and a row of tray tiles that serve as the pager's page toggles. Labels, buttons and marks
 * are stored through `Into` in the shared FramePlayButtonsManager, and two hint arrows in Shop, so
 * that those components can reach them later. FrameStep builds the pager first, because the tiles
 * and the turn buttons refer to it. Selecting a page plays a sound and calls the manager's
 * NextButtonImageChanger.
 */
#include <fmt/format.h>

#include <utility>

#include "core/sound/SoundManager.h"
#include "design/bike/BikeView.h"
#include "design/frames/FramePlayButtonsManager.h"
#include "design/frames/Shop.h"
#include "design/screens/StepLayout.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"

namespace wm::workshop {
namespace {

View PriceLine(std::string_view icon, std::string amount) {
    return kit::Well(Row({.gap = theme::smallGap}, Picture(icon).Size(48),
                         Text(std::move(amount), text::valueOnDark.Right()).Grow()),
        theme::night, {theme::gap, 8});
}

// The buy button and the owned badge are both built and both handed to the carousel; nothing in
// this function chooses between them. `shape` indexes shapePrices directly, so it must be a valid
// shape number.
View ShapeCard(int shape) {
    auto& carousel = The<FramePlayButtonsManager>();
    const ShapePrice price = shapePrices[shape];
    const bool isFree = price.coins == 0;
    // A price of 0 coins captions the button Design_Take and gives it the hint arrow below; a
    // price of 500 gives Common_Buy and no arrow.
    auto buy = kit::TextButton("buy", Phrase(isFree ? "Design_Take" : "Common_Buy"),
        [shape] { Shop::Instance->BuyFrame(shape); }, {.ramp = theme::teal});
    if (isFree) buy->Add(kit::PointingArrow(kit::Side::Left).Hidden().Into(The<Shop>().pointArrowBuy));
    View owned = Column({.gap = theme::smallGap, .align = Align::Centre},
        Picture("design/rosette").Size(190).Animated(kit::Sway{}),
        Text(Phrase("Common_Owned"), text::headingOnDark.In(theme::teal.light)));
    return kit::Glass(Column({.gap = theme::smallGap},
                          Text(Phrase(fmt::format("Design_Shape{}", shape)), text::title.Sized(48).Left()),
                          Text(Phrase(fmt::format("Design_Shape{}_Note", shape)),
                              text::captionOnDark.Sized(30).Aligned(anchor::topLeft))
                              .Grow(),
                          PriceLine("icons/coin", Grouped(price.coins)).Into(carousel.priceText),
                          PriceLine("icons/gold-star", Grouped(price.rating)).Into(carousel.ratingText),
                          buy.Into(carousel.buyText), owned.Into(carousel.purchasedText)))
        .Size(rightWidth, 576);
}

View ShapePage(int shape) {
    auto bike = Bike(ShowroomLook(shape));
    bike->SetWheelSpeed(40);
    return Row({.gap = theme::gap, .padding = {140, 0, 150, 0}}, Podium(std::move(bike)).Grow().FillHeight(),
        ShapeCard(shape).Margin({0, 0, 0, 18}))
        .Named(fmt::format("shape-{}", shape));
}

View PageTile(int shape, PagedScrollList& list) {
    // The tile gets no handler of its own: it works through the pager, with which it is registered
    // as a page toggle.
    auto tile = kit::Tile(
        fmt::format("page-{}", shape), nullptr, Picture(fmt::format("design/shape-{}-icon", shape)).Size(150), {}, {});
    list.AddPageToggle(*tile.Get());
    return tile
        .With(Picture()
                  .Size(54)
                  .Floating()
                  .Anchor(anchor::topRight, {6, 10})
                  .Into(The<FramePlayButtonsManager>().pagination))
        .Height(176)
        .Grow();
}

View TurnButton(std::string name, std::string_view icon, Vec2 side, Action turn) {
    // The inset points inwards on either side: +gap from the left edge, -gap from the right.
    return kit::RoundButton(std::move(name), icon, theme::blue, std::move(turn), 108)
        .Anchor(side, {side == anchor::left ? theme::gap : -theme::gap, 0});
}

}  // namespace

View FrameStep() {
    auto& carousel = The<FramePlayButtonsManager>();
    auto pages = Pager("carousel", {.hardSnap = true}, Each(shapeCount, ShapePage)).Into(carousel.carousel);
    PagedScrollList& list = *pages.Get();
    // `carousel` is itself a reference to the component, so capturing it by reference stays valid
    // after this function returns; a local value would not.
    list.onPageSelected.Bind([&](int) {
        SoundManager::PlaySound(Sound::LenguageBtn);
        carousel.NextButtonImageChanger();
    });
    // Lock and arrow share one place, with the lock hidden at first.
    View playMarks = Stack(Picture("icons/lock", {.tint = theme::cocoa}).Size(64).Hidden().Into(carousel.playLock),
        Picture("design/chevron").Size(48).Into(carousel.playArrow));

    // The next button gets an empty action here and is handed to the carousel as its playButton.
    return StepScreen("frames", Step::Frame,
        {.back = kit::BackButton([] { UIManager::Instance->MouseClick("NewFrameOff"); }),
            .tray = InTray(Row({.gap = theme::smallGap, .padding = {theme::gap, 0, theme::smallGap, 0}},
                Each(shapeCount, [&](int shape) { return PageTile(shape, list); }))),
            .next = NextButton({}, playMarks.Size(64))
                        .Into(carousel.playButton)
                        .With(kit::PointingArrow().Hidden().Into(The<Shop>().pointArrowNext)),
            .middle = Stack(pages.Fill(),
                TurnButton("turn-left", "icons/back", anchor::left, [&list] { list.PreviousPage(); }),
                TurnButton("turn-right", "icons/next", anchor::right, [&list] { list.NextPage(); }))
                          .Fill()})
        .With(HeaderFigure("icons/gold-star", Phrase("Design_Rating"),
            Text(Into(carousel.employeeRatingText), text::valueOnDark.Sized(46).In(theme::volt.light)).Named("rating")))
        .Carry(carousel)
        .OnShown([] { Dialogues::Instance->FrameTypeTutOn(); });
}

}  // namespace wm::workshop
