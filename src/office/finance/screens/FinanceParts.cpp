/*
 * Holds the shared pieces the finance windows are assembled from: a paged window, a product page,
 * an owned mark and a framed picture. Each returns a view not yet mounted, and the caller chains
 * on owners or visibility.
 */
#include "office/finance/screens/FinanceParts.h"

#include "kit/Kit.h"

namespace wm {

// `list` receives the pager, so the caller's manager can reach its pages later.
View PagedPanel(
    std::string name, const Words& title, const SubPanelStyle& style, Views pages, Ref<PagedScrollList>& list) {
    return kit::Modal(std::move(name), title, {.icon = style.icon, .ramp = style.ramp, .onClose = style.onClose},
        kit::WithPageButtons(Pager("pages", {.gap = theme::gap, .hardSnap = true}, pages).Into(list)))
        .Scaled(0)
        .Hidden();
}

View ProductPage(std::string name, View picture, const Words& title, const Words& about, View terms) {
    return kit::Card(
        Row({.gap = theme::largeGap, .align = Align::Stretch}, picture.Width(740),
            Column({.gap = theme::smallGap}, Text(title, text::heading.Sized(50).Left().Lines(2)).Named("title"),
                Text(about, text::body.Sized(38).In(theme::slate).Aligned(anchor::topLeft)).Named("about").Grow(),
                terms)
                .Grow()))
        .Named(std::move(name));
}

// As high as a button, so swapping it for one leaves the layout still.
View OwnedMark() {
    return kit::Well(Row({.gap = theme::smallGap, .justify = Align::Centre}, kit::IconTile("icons/tick", theme::teal),
                         Text(Phrase("Common_Owned"), text::heading.In(theme::teal.lip)).Named("owned")),
        Mix(theme::teal.light, color::white, 0.75f))
        .Height(theme::buttonHeight);
}

// Returned as a box and not a plain view, which lets `BankService` hand it to `bankButtonGround`.
ViewOf<Box> Exhibit(std::string_view picture, const Ramp& ramp) {
    return kit::Showcase(ramp, Stack(Picture(picture).Fill().Margin(8).Floating().Animated(kit::Bob{4, 3})));
}

}  // namespace wm
