/*
 * Builds three full screens of the hub: the naming of a bike, its presentation on stage and the
 * message from the investors. Each starts hidden and leaves its pointer in the office object,
 * which shows it when its turn comes. The stage moves by itself once visible, through animated
 * nodes and particle emitters, and its bike drives in anew on each showing.
 */
#include <cmath>

#include "core/text/BikeName.h"
#include "core/text/NameLabels.h"
#include "design/bike/BikeView.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/HubViews.h"
#include "sales/contracts/BikeNameContract.h"

namespace wm {
namespace {

constexpr int longestBikeName = 16;
// The stage is laid out in this size and then scaled to cover the screen. The starting point of
// the bike and the spread of the confetti are derived from it.
constexpr Vec2 stageSize{2400, 1080};

// The beam hangs from its top end and leans toward the middle. At x = -620 the resting angle is
// about 28 degrees, and it swings 9 degrees either way, from about 19 to 37. Different periods
// keep the two beams from moving in step.
View Spotlight(float x, float period) {
    return Picture("hub/spotlight", {.additive = true})
        .At(x, 40)
        .Pivot(anchor::top)
        .Rotated(-x / 22)
        .Animated(
            [x, period](Node& beam, float time) { beam.SetRotation(-x / 22 + 9 * std::sin(2 * pi * time / period)); });
}

/// The bike rolls in from the wings each time the stage is shown.
View BikeOnStage() {
    auto bike = PresentationBike().Size(900, 558).At(0, -50);
    BikeView* view = bike.Get();
    return bike.OnShown([view] {
        // Tweens left from an earlier showing would pull against the new ones, so they are dropped
        // first.
        view->CancelTweens();
        // Starts at -1680. The bike is 900 wide, so its front is at -1230, just beyond the stage
        // edge at -1200.
        view->SetX(-stageSize.x * 0.7f);
        view->MoveXTo(0, 2.4f).With(Ease::OutCubic);
        // The wheels slow from 700 to a stop in the same 2.4 seconds as the ride, so they do not
        // spin on after the bike has halted.
        view->TweenValue(700, 0, 2.4f, [view](float speed) { view->SetWheelSpeed(speed); }).With(Ease::OutQuad);
    });
}

// With zero speed each flash stays where it appears. Nine a second, living 0.15 to 0.3 seconds,
// leave about two visible at a time.
View CameraFlashes() {
    return New<Emitter>(ParticleStyle{.rate = 9,
                            .life = {0.15f, 0.3f},
                            .speed = {0, 0},
                            .size = {70, 190},
                            .area = {2000, 150},
                            .fadeOut = 0.8f,
                            .additive = true})
        .At(0, -430);
}

// Falls from the top edge across the full width. At 34 pieces a second, living 4 to 5 seconds,
// about 150 are in the air.
View Glitter() {
    return New<Emitter>(ParticleStyle{.pictures = {"hub/confetti"},
                            .colors = {theme::volt.light, theme::teal.light, theme::coral.light, color::white},
                            .rate = 34,
                            .life = {4, 5},
                            .speed = {140, 260},
                            .angle = {250, 290},
                            .size = {16, 28},
                            .spin = {-200, 200},
                            .area = {stageSize.x, 0},
                            .flutter = true})
        .At(0, stageSize.y / 2);
}

}  // namespace

View NamingScreen(UIManager& office) {
    auto& name = The<BikeName>();
    auto& contract = The<BikeNameContract>();
    // Makes both copies of the start button, so they match in size and text and can lie exactly on
    // each other.
    const auto start = [&](std::string button) {
        return kit::TextButton(std::move(button), Phrase("Naming_Start"), [&] { office.MouseClick("NewFrameOn"); },
            {.icon = "icons/wrench", .height = 126})
            .FillWidth();
    };
    // A locked twin keeps the button's place until there is a name.
    auto apply = start("apply").Into(name.apply_Btn, contract.applyBtn);
    // Never usable. It lies under the real button and is seen while that one is hidden.
    auto waiting = start("waiting").Do([](Button& button) { button.SetUsable(false); });
    // The field carries the BikeName object, and the contract gets a pointer to the same field, so
    // both work on one text.
    View form = Column({.gap = theme::gap}, Text(Phrase("Naming_Hint"), text::body.In(theme::slate)).Height(130),
        kit::TextInput("name", Phrase("Naming_Placeholder"), longestBikeName).Carry(name).Into(contract.myText),
        Stack(std::move(waiting), std::move(apply)));
    return kit::FullScreen("naming", "hub/drafting-table",
        Stack(Row({.gap = 48}, Picture("hub/blueprint").Size(900, 680).Rotated(3),
                  kit::Window(Phrase("Naming_Title"), {.icon = "icons/pencil", .size = {820, Placement::automatic}},
                      std::move(form))),
            kit::BackButton([&] {
                office.MouseClick("BikeNameOff");
            }).Anchor(anchor::topLeft, {theme::gap, -theme::largeGap})))
        .Carry(contract)
        .Hidden()
        .Into(office.bikeName_Panel);
}

View PresentationScreen(UIManager& office) {
    // Later children are drawn over earlier ones, so the audience stands in front of the bike,
    // with flashes and confetti before them. Taps are blocked, so nothing behind the show can be
    // pressed while it runs.
    return Screen("presentation",
        ScaledToCover(stageSize, Picture("hub/stage"), kit::Rays(theme::violet.light.WithAlpha(0.35f), 1300).At(0, 0),
            Spotlight(-620, 3.4f), Spotlight(620, 4.1f), BikeOnStage(),
            Picture("hub/audience").Anchor(anchor::bottom, {0, -14}).Animated(kit::Bob{7, 0.7f}), CameraFlashes(),
            Glitter()),
        Column({}, Text(Phrase("Presentation_Introducing"), text::title.Sized(44).In(theme::volt.light)),
            Text({}, text::title.Sized(96)).Named("bike").Carry(Make<BikeName2>()))
            .Width(1400)
            .Anchor(anchor::top, {0, -theme::topBarHeight - 62}))
        .BlockTaps()
        .Hidden()
        .Into(office.prezentacionPanel);
}

View InvestorsBox(UIManager& office) {
    View content = Row({.gap = theme::largeGap}, Picture("hub/investors").Size(600, 440),
        Column({.gap = theme::gap}, Text(Phrase("Investors_Text"), text::body.Sized(36).Left()).Grow(),
            kit::TextButton("finance", Phrase("Investors_OpenFinance"),
                [&] { office.MessageBeforBankruptInvestorsOff(); }, {.icon = "icons/bank"}))
            .Height(440)
            .Grow());
    // The card starts at scale 0 inside a hidden screen, so opening the message takes two steps:
    // showing the screen and growing the card.
    return Screen("investors", kit::Scrim(),
        kit::Window(Phrase("Investors_Title"),
            {.icon = "icons/chart", .ramp = theme::coral, .size = {1400, Placement::automatic}}, std::move(content))
            .Scaled(0)
            .Into(office.investorsCard))
        .Hidden()
        .Into(office.messageBoxBankruptInvestors);
}

}  // namespace wm
