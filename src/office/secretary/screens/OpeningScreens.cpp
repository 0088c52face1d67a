/*
 * Builds the two windows of the opening: a story of four pages, and the secretary picker with its
 * contract button. Both start hidden and at scale 0, with their nodes stored in `dialogues`. The
 * pages share one stack and start hidden too, so one of them has to be shown along with the
 * window. A tap anywhere on the story calls `IntroOff`, and signing calls `CloseAllIntro`.
 */
#include "kit/Kit.h"
#include "management/screens/ManagementScreens.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/screens/SecretaryViews.h"

namespace wm {
namespace {

// The number picks both picture and phrase: 2 gives "hub/intro-2" and "Intro_Page2".
View IntroPage(int number) {
    const std::string page = std::to_string(number);
    View view = Column({.gap = theme::smallGap}, Picture("hub/intro-" + page).Size(1280, 500),
        Text(Phrase("Intro_Page" + page), text::body.Sized(40)).Named("story").Height(160));
    // The callback holds the bare node, since the view itself is given away on return.
    Node* node = view.Get();
    return view.Hidden().OnShown([node] {
        node->SetOpacity(0);
        node->FadeTo(1, 0.3f);
    });
}

}  // namespace

View IntroWindow(Dialogues& dialogues) {
    constexpr float bounce = 14;
    // The arrow's two offsets add up to -7 at the start, and to +7 once its own y is
    // `introArrowY`, which centres the bounce of 14.
    View footer = Row({.gap = theme::gap},
        Text(Into(dialogues.introPageText), text::value.In(theme::slate).Left()).Named("page").Width(120), Spacer(),
        Text(Phrase("Intro_TapToGoOn"), text::caption),
        Stack(
            Picture("hub/go-on").Size(40, 30).At(0, Dialogues::introArrowY - bounce).Into(dialogues.messageIntroArrow))
            .At(0, bounce / 2 - Dialogues::introArrowY))
                      .Height(48);
    View title = Panel({.color = theme::violet.light,
                           .bottom = theme::violet.base,
                           .radius = theme::pill,
                           .lip = 8,
                           .lipColor = theme::violet.lip,
                           .shadow = true},
        Text(Phrase("Intro_Title"), text::title.Sized(48)).Margin({56, 14, 56, 22}))
                     .Pin(anchor::top, anchor::centre)
                     .Floating()
                     .Into(dialogues.introStartText);
    View heart = Picture("icons/heart")
                     .Size(132)
                     .Pin(anchor::topRight, anchor::centre, {-30, -30})
                     .Floating()
                     .Rotated(-12)
                     .Into(dialogues.messageIntroHeart);

    // The fourth page goes into `mainText2`. The height of 672 holds the picture's 500, the text's
    // 160 and 12 for the gap. The catcher comes last so that it lies over the whole window.
    return Screen("intro", kit::Scrim(),
        Stack(kit::Sheet(Column({},
                  Stack(IntroPage(1).Into(dialogues.introText1), IntroPage(2).Into(dialogues.introText2),
                      IntroPage(3).Into(dialogues.introText3), IntroPage(4).Into(dialogues.mainText2))
                      .Size(1280, 672),
                  std::move(footer))),
            std::move(title), std::move(heart))
            .At(0, -50),
        Catcher("next", [&] { dialogues.IntroOff(); }))
        .Scaled(0)
        .Hidden()
        .Into(dialogues.messageIntro);
}

View SecretaryChoice(Dialogues& dialogues) {
    return kit::Modal("secretary-choice", Phrase("Intro_ChooseSecretary"),
        {.icon = "icons/staff", .ramp = theme::violet},
        SecretaryPicker(kit::TextButton(
            "sign", Phrase("Intro_SignContract"), [&] { dialogues.CloseAllIntro(); }, {.icon = "icons/contract"})))
        .Scaled(0)
        .Hidden()
        .Into(dialogues.secretaryPanel);
}

}  // namespace wm
