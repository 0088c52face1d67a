/*
 * Builds the piece for choosing a secretary: a pager of candidate cards on the left and the résumé
 * of the current choice on the right. The cards take their text from the secretaries table when
 * they are built, while the résumé's picture and labels are bound to fields of Dialogues. The
 * choose button makes the pager's page the shared one and then calls SecretaryShop, so that the
 * shop acts on the page in view.
 */
#include "kit/Kit.h"
#include "management/screens/ManagementScreens.h"
#include "management/staff/SecretaryShop.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/Secretaries.h"

namespace wm {
namespace {

View Terms(const Words& fee, const Words& salary, bool onDark) {
    return Column({.gap = 6}, kit::StatRow("fee", Phrase("Staff_Fee"), fee, {.onDark = onDark}),
        kit::Divider(onDark ? theme::slate : theme::sand),
        kit::StatRow("salary", Phrase("Staff_Salary"), salary, {.onDark = onDark}));
}

View Candidate(int page) {
    // The five colours are reused in turn: page 7 takes 7 % 5 = 2, which is teal.
    constexpr std::array walls{theme::violet, theme::blue, theme::teal, theme::volt, theme::coral};
    const auto at = static_cast<std::size_t>(page);
    const Secretary& candidate = secretaries[at];
    return kit::Card(
        Row({.gap = theme::gap, .align = Align::Stretch},
            kit::Showcase(
                walls[at % walls.size()], Stack(Picture(candidate.Figure()).Size(300, 412).Anchor(anchor::bottom)))
                .Width(310),
            Column({.gap = 6}, Text(std::string(candidate.name), text::value.Sized(54).Left()).Named("name"),
                Text(Phrase(candidate.PitchKey()), text::body.Sized(36).In(theme::slate).Left()).Grow(),
                Terms(candidate.FeeText(), candidate.SalaryText(), false))
                .Grow()),
        18)
        .Named("candidate-" + std::to_string(page));
}

// The portrait reference receives the whole showcase and not just the picture in it, so that the
// caller can scale and animate the frame.
View Resume(Dialogues& chosen, Ref<Node>& portrait) {
    return kit::Glass(
        Column({.gap = 6}, Text(Phrase("Staff_YourChoice"), text::headingOnDark.In(theme::volt.light).Lines(1)),
            kit::Showcase(
                theme::violet, Stack(Picture().Size(300).Anchor(anchor::bottom).Into(chosen.currentAvatarImageResume)))
                .With(kit::TickMark())
                .Grow()
                .Into(portrait),
            Text(Into(chosen.secretaryNameText), text::valueOnDark.Sized(44)).Named("name"),
            Terms(Into(chosen.conractFeeText), Into(chosen.secretarySalaryText), true)))
        .Named("resume");
}

}  // namespace

View SecretaryPicker(View underChoice) {
    auto candidates = Pager("candidates", {.gap = theme::gap, .hardSnap = true}, Each(secretaries.size(), Candidate));
    // Taken before the pager is moved into the row; the closures and the dots go on using it.
    PagedScrollList& list = *candidates.Get();
    // All lists share one page index, so this one claims it before it is read.
    const auto claimIndex = [&list] { list.GoToPanel(list.Page()); };
    Ref<Node> portrait;
    // Has to run before choose is made, because choose copies portrait and would otherwise hold an
    // empty reference.
    View resume = Resume(The<Dialogues>(), portrait);
    const auto choose = [=, &shop = The<SecretaryShop>()] {
        claimIndex();
        shop.SecretaryOnOff();
        portrait->SetScale(0.85f);
        kit::PopIn(*portrait);
    };
    View dots = kit::PageDots(list);
    return Row({.gap = theme::gap, .align = Align::Stretch},
        Column({.gap = theme::smallGap}, kit::WithPageButtons(std::move(candidates), false).Grow(),
            Row({.gap = theme::gap, .padding = {120, 0}}, dots.Grow(),
                kit::SecondaryButton("choose", Phrase("Staff_Choose"), choose).Width(420)))
            .Grow(),
        Column({.gap = theme::smallGap}, resume.Grow(), std::move(underChoice)).Width(480))
        .Named("picker")
        .Fill()
        .OnShown(claimIndex);
}

}  // namespace wm
