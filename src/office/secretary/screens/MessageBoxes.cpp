/*
 * Builds the boxes through which the secretary speaks, warns, points at the map and asks, plus the
 * loan notice. The boxes start hidden, scaled to 0 or both, and their nodes are stored through
 * `Into` in `dialogues` and `office`, to be filled and opened later. A tap on a catcher goes to
 * `AllMessagesClose`, whichever box is open, while the reply and answer buttons take actions of
 * their own. The callbacks that run with the animation read `dialogues` by reference, so it must
 * outlive these views.
 */
#include "core/text/TextAsistent.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/secretary/AllMessagesOff.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/Secretaries.h"
#include "office/secretary/screens/SecretaryViews.h"

namespace wm {
namespace {

/// She and her bubble keep together in the middle of a wide screen. These are measured from its bottom centre.
constexpr Vec2 figureAt{-520, -10};
// `ReplyButton` takes its x from this one, 240 - 60 = 180, so moving the bubble sideways moves the
// buttons with it.
constexpr Vec2 bubbleAt{240, 200};
constexpr Vec2 bubbleSize{940, 240};
constexpr TextStyle speech = text::body.Sized(38).Left();

// The router is looked up when the button is built, not at the tap, so it must exist by then and
// outlive the button.
ViewOf<Button> TapAnywhere() {
    return Catcher("catcher", [&router = The<AllMessagesOff>()] { router.AllMessagesClose(); });
}

View GoOnArrow() { return Picture("hub/go-on").Size(40, 30).Animated(kit::Bob{5, 0.8f}); }

View Dot(float side, Vec2 at) {
    return Panel({.color = theme::cream, .radius = theme::pill, .shadow = true})
        .Size(side)
        .Anchor(anchor::bottom, at)
        .Scaled(0);
}

/// Her face on a glowing tile.
View Face(Dialogues& dialogues, const Ramp& ramp, float side) {
    auto portrait = Picture(secretaries.front().Portrait()).Size(side).Anchor(anchor::bottom).Into(dialogues.portraits);
    return kit::Showcase(ramp, std::move(portrait)).Padding(0).Size(side + 20, side);
}

/// Stands in for her figure when the bubble opens alone.
View FaceBesideBubble(Dialogues& dialogues) {
    // The scale is compared with exactly 0: the face gives way as soon as her figure begins to
    // grow, and returns only once the figure has shrunk completely.
    return kit::Sheet(Face(dialogues, theme::violet, 200), theme::smallGap)
        .Floating()
        .Pin(anchor::left, anchor::right, {-104, 0})
        .Animated([&](Node& face, float) { face.SetOpacity(dialogues.asistent->Scale().x == 0 ? 1 : 0); });
}

View SpeakingBox(Dialogues& dialogues) {
    // The typist comes first because the views below write into it: the label into `message_txt`,
    // the arrow into `errow`. The same label also goes to `dialogues.mainText`.
    auto& typist = Make<TextAsistent>();
    typist.isNeeded = true;
    View words = Row({.gap = theme::smallGap, .align = Align::Stretch},
        Stack(Text(Into(dialogues.mainText, typist.message_txt), speech).Named("text").Fill().Carry(typist)).Grow(),
        Stack(GoOnArrow().Anchor(anchor::bottom).Into(typist.errow))
            .Width(40)
            // Some messages wait for their button, not for a tap.
            .Animated([&](Node& arrow, float) { arrow.SetOpacity(dialogues.tapCatcher->IsVisible() ? 1 : 0); }));
    const Words speaker(std::string(secretaries.front().name), [&](Label* tag) {
        tag->SetName("speaker");
        dialogues.speakerText = tag;
    });
    // The figure has two nodes: the inner one sways, and the outer one, `asistent`, carries the
    // opening scale, so neither motion overwrites the other. Making `bgPanel` visible is not
    // enough to show her, since the figure, the dots and the bubble each start at scale 0. With
    // only the bubble scaled up, the face beside it is what shows.
    return Stack(kit::Scrim(0.3f),
        Stack(Picture(secretaries.front().Figure())
                  .Pivot(anchor::bottom)
                  .Animated(kit::Sway{0.7f, 4})
                  .Into(dialogues.figure))
            .Anchor(anchor::bottom, figureAt)
            .Pivot(anchor::bottom)
            .Scaled(0)
            .Into(dialogues.asistent),
        Dot(16, {-396, 392}).Into(dialogues.dot_1), Dot(28, {-340, 366}).Into(dialogues.dot_2),
        kit::SpeechBubble(speaker, std::move(words))
            .With(FaceBesideBubble(dialogues))
            .Size(bubbleSize)
            .Anchor(anchor::bottom, bubbleAt)
            .Pivot(anchor::left)
            .Scaled(0)
            .Into(dialogues.asistentMessageBox))
        .Fill()
        .Hidden()
        .Into(dialogues.bgPanel);
}

/// The button that goes with what she is saying.
ViewOf<Button> ReplyButton(std::string name, const char* phrase, std::string icon, Action onTap) {
    return kit::TextButton(
        std::move(name), Phrase(phrase), std::move(onTap), {.icon = std::move(icon), .textSize = 44, .height = 132})
        .Anchor(anchor::bottom, {bubbleAt.x - 60, 40})
        .Hidden();
}

// Here the scale sits on the whole screen, scrim included, so both grow together. The arrow is not
// tied to the tap catcher as the bubble's is.
View ShortageBox(Dialogues& dialogues) {
    return Screen("shortage", kit::Scrim(0.5f),
        kit::Sheet(Row({.gap = theme::largeGap}, Face(dialogues, theme::coral, 240),
                       Text(Into(dialogues.nomoneyText), speech).Named("warning").Height(240).Grow(),
                       Stack(GoOnArrow().Anchor(anchor::bottom)).Size(40, 240)))
            .Width(1100))
        .Scaled(0)
        .Hidden()
        .Into(dialogues.messageBoxNoManey);
}

// Scrim and panel open separately: `mapBgPanel` must be made visible and `mapMessageBox` scaled up
// from 0 before the hint can be seen.
View MapBox(Dialogues& dialogues) {
    return Screen("on-map", kit::Scrim(0.3f),
        kit::Glass(Row({.gap = theme::largeGap}, Face(dialogues, theme::teal, 200),
                       Text(Into(dialogues.mapMainText), speech.In(color::white)).Named("hint").Height(200).Grow(),
                       Stack(GoOnArrow().Anchor(anchor::bottom)).Size(40, 200)))
            .Width(1100)
            .Anchor(anchor::bottom, {0, 60})
            .Scaled(0)
            .Into(dialogues.mapMessageBox))
        .Hidden()
        .Into(dialogues.mapBgPanel);
}

/// A question with two answers. A tap beside it counts as a tap on any other message.
View ChoiceBox(std::string name, Dialogues& dialogues, const Words& question, View no, View yes) {
    // The catcher comes before the sheet, so the sheet lies above it and the two answers get their
    // own taps. The caller stores the finished box with `Into`.
    return Screen(std::move(name), kit::Scrim(0.6f), TapAnywhere().Named("outside"),
        kit::Sheet(Row({.gap = theme::largeGap}, Face(dialogues, theme::violet, 340),
                       Column({.gap = theme::gap}, Text(question, speech).Named("text").Grow(),
                           Row({.gap = theme::gap}, no.Grow(), yes.Grow()))
                           .Height(340)
                           .Grow()))
            .Width(1280))
        .Scaled(0)
        .Hidden();
}

}  // namespace

// The order of the children is their layering: the catcher lies over the three speaking boxes and
// takes their taps, and the reply buttons come after it so that they stay within reach. The two
// choice boxes bring catchers of their own, so they do not depend on `tapCatcher`.
View MessageBoxes(Dialogues& dialogues, UIManager& office) {
    return Stack(
        Screen("secretary", SpeakingBox(dialogues), MapBox(dialogues), ShortageBox(dialogues),
            TapAnywhere().Hidden().Into(dialogues.tapCatcher),
            ReplyButton("to-map", "Secretary_GoToMap", "icons/globe", [&] { dialogues.AfterChargeSharingMapPanelOn(); })
                .Into(dialogues.map_Btn),
            ReplyButton("register", "Secretary_Register", "icons/rocket", {}).Into(dialogues.registerSpaceCompany_Btn),
            ReplyButton("start-selling", "Secretary_StartSellingButton", "icons/store",
                [&] { office.MessageBeforSellingOff(); })
                .With(kit::Beacon(theme::volt.light))
                .Into(office.messageBoxStartSelling)),
        // The steps that open these two give the buttons their operations.
        ChoiceBox("invitation", dialogues, Into(office.prezentationText),
            kit::SecondaryButton("skip", Phrase("Secretary_SkipPresentation"), {}).Into(office.prezentationExitBtn),
            kit::PrimaryButton("present", Phrase("Secretary_Present"), {}).Into(office.prezentationApplyBtn))
            .Into(office.messageBoxPrezentacion),
        ChoiceBox("question", dialogues, Into(dialogues.questionText),
            kit::SecondaryButton("no", Phrase("Common_No"), {}).Into(dialogues.priceTohighExitBtn),
            kit::PrimaryButton("yes", Phrase("Common_Yes"), {}).Into(dialogues.priceTohighApplyBtn))
            .Into(dialogues.boxPriceTohigh))
        .Fill();
}

// Both texts fill the same place and neither is hidden here, so whoever opens the notice has to
// show just one. It lets taps through, so what lies beneath can still be used while it is up.
View LoanNotice(Dialogues& dialogues) {
    return kit::Glass(Row({.gap = theme::gap}, kit::IconTile("icons/bank", theme::teal, 120),
                          Stack(Text(Phrase("Secretary_LoanGranted"), text::headingOnDark.Left())
                                    .Named("granted")
                                    .Fill()
                                    .Into(dialogues.loanMessageText1),
                              Text(Phrase("Secretary_LoanRepaid"), text::headingOnDark.Left())
                                  .Named("repaid")
                                  .Fill()
                                  .Into(dialogues.loanMessageText2))
                              .Height(120)
                              .Grow(),
                          Picture("icons/coins-medium").Size(120)),
        theme::gap)
        .Named("loan-notice")
        .Do([](Node& notice) { notice.SetBlocksTaps(false); })
        .Width(900)
        .Anchor(anchor::top, {0, -220})
        .Scaled(0)
        .Hidden()
        .Into(dialogues.loanMessage);
}

}  // namespace wm
