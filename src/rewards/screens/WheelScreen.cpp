/*
 * Builds the prize wheel's screen and binds its moving parts to SpinActivator. One table of slices
 * supplies both the chances given to the PrizeWheel and the marks drawn on its disc, so the odds
 * and the pictures keep the same order. The bulbs hold no state and ask the wheel on each frame
 * whether it is spinning. Backdrop, stand and claim window start transparent or scaled to nothing,
 * so they stay unseen until they are animated in.
 */
#include <cmath>

#include "core/sound/SoundManager.h"
#include "office/hub/UIManager.h"
#include "platform/ui/PrizeWheel.h"
#include "rewards/screens/RewardsViews.h"
#include "rewards/wheel/SpinActivator.h"

namespace wm {
namespace {

struct Slice {
    // Only the piece and its chance reach the PrizeWheel.
    wheel::Piece piece;
    // The ten chances add up to 100, so raising one means lowering another.
    float chance;  ///< Percent.
    const char* picture;
    // Just the lettering on the disc; changing it does not change what is won.
    const char* figure = "";
};

/// Clockwise from the top.
constexpr Slice slices[] = {
    {wheel::nextBuilding, 1, "icons/factory"},
    {wheel::someHearts, 13, "icons/heart", "100"},
    {wheel::nextPart, 15, "rewards/cards-rare"},
    {wheel::manyCoins, 9, "icons/coins-medium", "2M"},
    {wheel::nextDream, 6, "icons/dream"},
    {wheel::nothing, 12, "rewards/flat-tyre"},
    {wheel::manyHearts, 7, "rewards/hearts-many", "200"},
    {wheel::nextPartAgain, 15, "rewards/cards-casual"},
    {wheel::someCoins, 16, "icons/coins-small", "1M"},
    {wheel::nextShape, 6, "icons/bike"},
};

constexpr float discSize = 560;
constexpr float spinSeconds = 5;
constexpr int bulbCount = 20;

// Each mark is laid out at the top and then turned about the centre, 36 degrees further for each
// place, so place 3 is turned by -108. The caller makes wheel::pieceCount marks, which must equal
// the number of slices or the index leaves the table.
View SliceMark(int place) {
    const Slice& slice = slices[place];
    const TextStyle figure = text::valueOnDark.Sized(34).Outlined(theme::ink).Lettering();
    return Stack(Picture(slice.picture).Size(98).At(0, 214), Text(slice.figure, figure).At(0, 146))
        .Rotated(-360.0f * static_cast<float>(place) / std::size(slices));
}

/// The lights of the rim blink in turn, and race round while the wheel spins.
View Bulb(SpinActivator& spinner, int place) {
    // Twenty bulbs stand 18 degrees apart. The half step puts the first at 9 degrees, so none sits
    // at the very top under the pointer.
    const Vec2 at = Direction(360.0f * (static_cast<float>(place) + 0.5f) / bulbCount) * 301;
    return Picture("rewards/wheel-bulb").Size(52).At(at.x, at.y).Animated([&spinner, place](Image& bulb, float time) {
        // At rest neighbours swap twice a second; in a spin, pairs of lit and dark bulbs move on
        // 18 times a second. Both patterns, of 2 and of 4, divide 20 evenly and so close without a
        // seam.
        const bool isLit = spinner.wheelWidget->IsSpinning() ? (static_cast<int>(time * 18) + place) % 4 < 2
                                                             : (static_cast<int>(time * 2) + place) % 2 == 0;
        bulb.SetOpacity(isLit ? 1 : 0.15f);
    });
}

View Wheel(SpinActivator& spinner) {
    std::vector<PrizeWheel::Piece> pieces;
    for (const Slice& slice : slices) pieces.push_back({slice.piece, slice.chance});

    View pointer = Picture("rewards/wheel-pointer").Size(76, 100).Pivot({0.5f, 0.66f}).At(0, 300);
    auto disc = New<PrizeWheel>(pieces, spinSeconds);
    // Every tick knocks the pointer to 26 and lets it ease back. Its node pointer is taken here
    // because the view is moved into the stack below.
    disc->onTick.Bind([pointer = pointer.Get()] {
        SoundManager::PlaySound(Sound::Slider);
        pointer->SetRotation(26);
        pointer->RotateTo(0, 0.18f).With(Ease::OutQuad);
    });
    // Bulb takes the spinner by reference, and std::bind_front would store a copy without
    // std::ref.
    return Stack(Picture("rewards/wheel-frame").Size(680, 720).At(0, -20).BlockTaps(),
        disc.With(Picture("rewards/wheel-disc").Fill(), Each(wheel::pieceCount, SliceMark))
            .Size(discSize)
            .Into(spinner.wheelWidget),
        Picture("rewards/wheel-glass").Size(discSize), Each(bulbCount, std::bind_front(Bulb, std::ref(spinner))),
        std::move(pointer));
}

// The tap handler is left empty; the caller binds the button to a field of SpinActivator.
ViewOf<Button> SpinButton(std::string name, const Ramp& ramp, std::string_view icon, const Words& terms) {
    return Tappable(std::move(name), {},
        kit::ButtonFace(ramp,
            Column({.padding = theme::smallGap}, Picture(icon).Grow(), kit::ButtonText(Phrase("Wheel_Spin"), ramp, 32),
                kit::ButtonText(terms, ramp, 40).Named("price"))))
        .Size(270, 250);
}

// Picture, name and group are empty slots to be filled for the prize won, and the group line
// starts hidden.
View ClaimPanel(SpinActivator& spinner) {
    View prize = kit::Showcase(theme::violet,
        Stack(kit::Rays(color::white.WithAlpha(0.5f), 700).Floating(),
            Picture().Fill().Margin(20).Into(spinner.claimPicture).Animated(kit::Pulse{0.03f}),
            Twinkles({520, 340}, 6)));
    return Stack(kit::Rays(theme::volt.light, 1500).Floating(),
        kit::Window(Phrase("Wheel_Prize"), {.icon = "icons/gift", .ramp = theme::violet, .size = {720, 820}},
            Column({.gap = 18}, prize.Clipped().Grow(),
                Text(Into(spinner.claimName), text::heading.Sized(48).Lines(2)).Named("name").Height(76),
                Text(Into(spinner.claimGroup), text::caption.Sized(34).Lines(1)).Named("group").Hidden(),
                kit::PrimaryButton("claim", Phrase("Wheel_Claim"), {}).Into(spinner.claimRewardButton))))
        .Named("prize")
        .Scaled(0)
        .Hidden()
        .Into(spinner.claimRewardPanel);
}

}  // namespace

View WheelPanel() {
    auto& spinner = The<SpinActivator>();
    View price = SpinButton("pay", theme::volt, "icons/coins-medium", Into(spinner.spinButtonPayText))
                     .Into(spinner.spinButtonPay);
    View video = SpinButton("free", theme::teal, "icons/video", Phrase("Free")).Into(spinner.spinButtonFree);
    View stand = Stack(kit::Rays(theme::violet.light.WithAlpha(0.6f), 1300).Floating(), std::move(price),
        std::move(video), Wheel(spinner));
    // The close button belongs to the backdrop and fades with it. The claim window comes last,
    // over the stand. The same node is bound to both SpinActivator and UIManager.
    return Screen("wheel",
        Stack(Spotlit(theme::violet.base, 0.9f), Twinkles({1900, 1000}, 8, theme::volt.light), kit::CloseButton([&] {
            spinner.SpinWheelOff();
        }).Anchor(anchor::topRight, {-theme::largeGap, -theme::topBarHeight - theme::largeGap}))
            .Fill()
            .Faded(0)
            .Into(spinner.backdrop),
        stand.At(0, -42).Scaled(0).Into(spinner.wheelStand), ClaimPanel(spinner).At(0, -theme::topBarHeight / 2))
        .Hidden()
        .Into(spinner.panel, The<UIManager>().spinWheelPanel);
}

}  // namespace wm
