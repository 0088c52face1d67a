/*
 * Builds the closing step of a design: a studio with the bike and its data card, two docks along
 * the lower edge, and a flash over everything. Studio and docks start hidden and are handed to
 * OpenCloseNewBikePanel and TakeScreenshot, which hold them from then on. Taps go to
 * TakeScreenshot: take a photo, go on to the last panel, confirm. The bike's name, the part icons
 * and the rating are written when they are shown, so they follow the current design and not the
 * state at build time.
 */
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/text/BikeName.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"
#include "rewards/screens/RewardsScreens.h"
#include "sales/rating/RatingSystem.h"
#include "sales/rating/ShareSystem.h"
#include "sales/rating/TakeScreenshot.h"
#include "sales/screens/SalesViews.h"
#include "sales/screens/WorkshopSteps.h"

namespace wm {
namespace {

// Used for the docks and for the studio's lower padding, so that a dock does not cover the data
// card.
constexpr float dockHeight = 170;

// The tier is held by reference and read on each showing, so it must be a lasting field, as those
// of RatingSystem are; a temporary would dangle. A copy would freeze the icon at the tier known
// while building.
View PartLine(int part, const int& tier, const Ramp& ramp, Field<Label>& name, Field<Graphic>& bar) {
    auto icon = Picture().Size(96);
    return CaptionedValue(icon.OnShown([part, &tier, icon = icon.Get()] { icon->SetPicture(PartIcon(part, tier)); }),
        PartCaption(part),
        Column({.gap = 9}, Text("", text::valueOnDark.Sized(32).Left()).Into(name), kit::Bar(ramp).Into(bar)));
}

View BikeCard(ShareSystem& card) {
    const auto& rating = The<RatingSystem>();
    auto name = Text("", text::title.Sized(52)).Named("name");
    // The name is dereferenced on showing, so it must be set before the studio appears.
    return kit::Glass(
        Column({.gap = 21}, name.OnShown([name = name.Get()] { name->SetText(*BikeName::bikeName); }),
            kit::Divider(theme::slate),
            PartLine(framePart, rating.frameReviewPoint, theme::blue, card.frameText, card.frameSlider),
            PartLine(batteryPart, rating.batteryReviewPoint, theme::teal, card.batteryText, card.batterySlider),
            PartLine(enginePart, rating.engineReviewPoint, theme::coral, card.engineText, card.engineSlider),
            kit::Well(Row({.gap = 18}, Picture("sales/price-tag").Size(72),
                          Text(Phrase("Common_Price"), text::captionOnDark.Left()).Grow(),
                          Text("", text::valueOnDark.Sized(56).In(theme::volt.light))
                              .Named("price")
                              .Into(card.sellingPriceUI)),
                theme::night)),
        30)
        .Named("card")
        .Width(620);
}

// Both docks have the same height and the same edge, so they lie on top of each other and only one
// should be visible at a time.
View Dock(std::string name, View content) {
    return Panel({.color = theme::ink, .bottom = theme::night}, content.Fill())
        .Named(std::move(name))
        .Padding({theme::largeGap, 0})
        .FillWidth()
        .Height(dockHeight)
        .Anchor(anchor::bottom)
        .Hidden();
}

View ChoiceOfPicture(TakeScreenshot& camera) {
    auto& secretary = The<Dialogues>();
    // The whole dock goes to two holders, the camera and the workshop panel, while the next button
    // and its arrow go to the secretary's dialogues.
    return Dock("share",
        Row({.gap = theme::gap}, ShareCardButton(), Spacer(),
            kit::TextButton("photo", Phrase("Sales_TakePhoto"), [&] { camera.TakeScreenShot(); },
                {.ramp = theme::blue, .icon = "icons/camera"}),
            kit::PrimaryButton("next", Phrase("Common_Next"), [&] { camera.LastPanelOn(); })
                .Width(400)
                .With(kit::PointingArrow().Hidden().Into(secretary.sharePointArrow))
                .Into(secretary.shareButton)))
        .Into(camera.shareSetUp_Panel, The<OpenCloseNewBikePanel>().share_Panel);
}

/// The verdict, which at this point only the photograph gets to see.
View PhotoCaption(TakeScreenshot& camera) {
    auto words = Text("", text::headingOnDark.Sized(48).In(theme::volt.light)).Named("rating");
    // Takes the pointer before the label is moved into the row below. A rank of 8 reads "8/10".
    const auto write = [words = words.Get()] { words->SetText(std::to_string(Record().rankIndex) + "/10"); };
    // The camera gets the whole row, star included, and showing it is what writes the text. It
    // must therefore be shown before the picture is taken, or the photo lacks the verdict.
    return Row({.gap = 18}, Picture("icons/gold-star").Size(84), std::move(words))
        .OnShown(write)
        .Hidden()
        .Into(camera.ratingText);
}

View Confetti() {
    // A single burst without a rate. Straight up is 90, so 85 to 150 throws most of the pieces to
    // one side, and the gravity then pulls them down.
    return New<Emitter>(ParticleStyle{.pictures = {"icons/gold-star", "core/fx-sparkle"},
                            .burst = 40,
                            .life = {1.2f, 2},
                            .speed = {700, 1400},
                            .angle = {85, 150},
                            .size = {28, 64},
                            .spin = {-240, 240},
                            .gravity = {0, -1200},
                            .area = {300, 20}})
        .Floating();
}

View FinalPanel(TakeScreenshot& camera) {
    return Dock("finish",
        Row({.gap = theme::gap}, kit::IconTile("icons/calendar", theme::violet, 90),
            Column({}, Text(Phrase("Sales_DesignReady"), text::headingOnDark.Left().Lines(1)),
                Text("", text::captionOnDark.Sized(32).Left()).Named("date").Into(camera.dateText))
                .Grow(),
            PhotoCaption(camera),
            kit::PrimaryButton("confirm", Phrase("Sales_BuildPrototype"), [&] { camera.CloseCreatBike(); })
                .With(Confetti(), kit::Beacon().Hidden().Into(The<Dialogues>().createBtnCircleLightEffect),
                    kit::PointingArrow().Hidden().Into(camera.finishPointArrow))
                .Into(camera.applyBtn)))
        .Into(camera.share_Panel);
}

View Flash(TakeScreenshot& camera) {
    auto flash = Panel({}).Fill().Faded(0);
    // Bound to the camera's own signal rather than to the button. The binding keeps a plain
    // pointer, so the panel has to live as long as the camera may signal.
    camera.onCaptured.Bind([flash = flash.Get()] {
        SoundManager::PlaySound(Sound::Stamp);
        // Jumps to 0.9 and then fades within half a second; a second shot during the fade starts
        // again from the top.
        flash->SetOpacity(0.9f);
        flash->FadeTo(0, 0.5f).With(Ease::OutQuad);
    });
    return flash;
}

}  // namespace

View ShareStep() {
    auto& camera = The<TakeScreenshot>();
    auto& card = The<ShareSystem>();
    View studio = kit::FullScreen("studio", "sales/photo-studio",
        Row({.gap = theme::gap, .padding = {theme::largeGap, theme::gap, theme::largeGap, dockHeight + theme::gap}},
            OnTurntable(CurrentBike()).FillHeight().Grow(), BikeCard(card)));
    // The flash comes last and fills the step, so it covers the docks as well as the studio.
    return Stack(studio.Hidden().Carry(card).Into(The<OpenCloseNewBikePanel>().bgShareImage), ChoiceOfPicture(camera),
        FinalPanel(camera), Flash(camera))
        .Fill();
}

}  // namespace wm
