/*
 * Builds the hidden screen where the player pages through the big dreams and takes one. Each
 * dream's index yields both a page and a description; turning a page calls
 * `dialogues.DiscriptonUpdate`, and the button calls `DreamPanelOff`. The callbacks hold
 * `dialogues` by reference, so it must outlive these views.
 */
#include "kit/Kit.h"
#include "management/dreams/DreamRules.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/screens/SecretaryViews.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

View DreamPage(int dream) {
    const dreams::Dream& terms = dreams::At(dream);
    // `giveAllDream` shows a phrase in place of `terms.price`; its hearts still come from the
    // terms.
    const Words price =
        dream == dreams::giveAllDream ? Words(Phrase("BigDream_AllCoins")) : Words(Compact(terms.price));
    View offer = Column({.gap = theme::gap, .padding = theme::gap, .justify = Align::Centre},
        Text(Phrase(dreams::NameKey(dream)), text::title.Lines(2)).Height(140),
        kit::Well(kit::Amount(kit::Currency::Coins, price, text::valueOnDark.Sized(48)), theme::ink).Height(96),
        kit::Well(
            kit::Amount(kit::Currency::Hearts, "+" + Grouped(terms.hearts), text::valueOnDark.Sized(48)), theme::ink)
            .Height(96));
    return kit::Card(
        Row({.gap = theme::smallGap, .align = Align::Stretch}, Picture(dreams::PictureOf(dream)).Width(640),
            kit::Showcase(theme::violet, std::move(offer)).Grow()),
        theme::smallGap);
}

}  // namespace

View DreamChooser(Dialogues& dialogues) {
    constexpr float in = Dialogues::dreamChooserInY, out = Dialogues::dreamChooserOutY;
    auto pages = Pager("pages", {.gap = theme::gap, .hardSnap = true}, Each(dreams::bigCount, DreamPage))
                     .Into(dialogues.dreamScroll);
    pages->onPageSelected.Bind([&](int) { dialogues.DiscriptonUpdate(); });
    // These lie on top of one another in a single stack, so only the one for dream 0, the first
    // page, starts out visible.
    Views descriptions = Each(dreams::bigCount, [&](int dream) {
        return Text(Phrase("BigDream_Text_" + std::to_string(dream)), text::body.Sized(36).Left())
            .Fill()
            .Hidden(dream != 0)
            .Into(dialogues.discriptionText);
    });
    View content = Column({.gap = theme::gap}, kit::WithPageButtons(std::move(pages)).Grow(),
        Row({.gap = theme::largeGap},
            Stack(std::move(descriptions)).Named("description").Height(theme::buttonHeight).Grow(),
            kit::PrimaryButton("choose", Phrase("BigDream_Choose"), [&] { dialogues.DreamPanelOff(); }).Width(480)));

    // The opacity is 0 at y = `out`, reaches 1 halfway and computes to 2 at `in`, so the fade
    // takes up only the outer half of the slide.
    View window = kit::Window(Phrase("BigDream_ChooserTitle"),
        {.icon = "icons/dream", .ramp = theme::violet, .size = {1560, 880}}, std::move(content))
                      .At(0, out)
                      .Faded(0)
                      // It is taller than its slide is long, so it fades on the way out.
                      .Animated([](Node& node, float) { node.SetOpacity(2 * (out - node.Position().y) / (out - in)); })
                      .Into(dialogues.dreamPanel);
    // The stack's offset cancels `in`: once the window has slid to y = `in`, only half the top
    // bar's height is left of the shift.
    return Screen("dream-chooser", kit::Scrim(), Stack(std::move(window)).At(0, -in - theme::topBarHeight / 2))
        .Hidden()
        .Into(dialogues.dreamBg_Panel);
}

}  // namespace wm
