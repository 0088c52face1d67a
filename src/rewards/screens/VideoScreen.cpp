// The game's own commercial, which plays wherever a rewarded video is asked for.
#include <cmath>

#include "core/sound/SoundManager.h"
#include "design/bike/BikeView.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Videos.h"
#include "rewards/screens/RewardsViews.h"

namespace wm {
namespace {

// The scenery is laid out in these units and then scaled as a whole to cover the screen.
constexpr Vec2 frame{2400, 1080};
// Must match the phrases, which are numbered from Video_Slogan0 to Video_Slogan2.
constexpr int sloganCount = 3;
constexpr float sloganSeconds = VideoService::clipSeconds / sloganCount;

/// A strip of scenery that joins up with itself, drifting past.
View Drift(const char* picture, float height, float y, float speed) {
    // Two tiles lie side by side, each 2 units wider than the frame, so that they overlap and no
    // gap shows at the seam.
    const auto tile = [=](int index) {
        return Picture(picture, {.fit = Fit::Stretch})
            .Size(frame.x + 2, height)
            .At(frame.x * static_cast<float>(index), 0);
    };
    // The offset wraps at one frame width, where the second tile has just taken the first one's
    // place, so the jump back is not seen. The road at 1100 a second has moved 3300 after 3
    // seconds, which wraps to an X of -900.
    return Stack(Each(2, tile)).Anchor(anchor::bottom, {0, y}).Animated([speed](Node& strip, float) {
        strip.SetX(-std::fmod(Videos().SecondsShown() * speed, frame.x));
    });
}

View Rider() {
    return Stack(kit::Glow(theme::night.WithAlpha(0.6f), {900, 70}).At(0, -228).Floating(),
        Bike(ShowroomLook(3, 9)).Size(800, 496).Do([](BikeView& bike) { bike.SetWheelSpeed(720); }))
        .Animated([](Node& bike, float) {
            // Entry runs from 0 to 1 over the first 1.2 seconds and exit from 0 to 1 over the last
            // one. Apart from the sway, X thus goes from -1600 to 0 and finally to 1600. InBack
            // dips below zero first, so the bike draws back a little before it darts off.
            const float time = Videos().SecondsShown();
            const float entry = Eased(Ease::OutCubic, Clamp01(time / 1.2f));
            const float exit = Eased(Ease::InBack, Clamp01(time - (VideoService::clipSeconds - 1)));
            bike.SetPosition({1600 * (entry - 1 + exit) + 40 * std::sin(time * 2), -170 + 3 * std::sin(time * 19)});
        });
}

View Slogan(int index) {
    return Text(Phrase("Video_Slogan" + std::to_string(index)), text::title.Sized(84).Outlined(theme::blue.lip))
        .Width(1360)
        .At(0, 220)
        .Animated([index](Label& label, float) {
            // Before its turn a slogan's age is negative and clamps to scale 0, and after its turn
            // the scale is set to 0, so the slogans can share one place.
            const float age = Videos().SecondsShown() - sloganSeconds * static_cast<float>(index);
            label.SetScale(age < sloganSeconds ? Eased(Ease::OutBack, Clamp01(age / 0.4f)) : 0);
        });
}

View TimeLeft() {
    // Rounding up keeps a 1 on display until the clip has fully run out.
    auto seconds = Text("", text::valueOnDark).Named("seconds").Animated([](Label& label, float) {
        label.SetText(std::to_string(CeilToInt(VideoService::clipSeconds - Videos().SecondsShown())));
    });
    auto ring = kit::Ring(theme::volt, 84, 10).With(std::move(seconds)).Animated([](Graphic& gauge, float) {
        gauge.SetFill(Videos().SecondsShown() / VideoService::clipSeconds);
    });
    return kit::Glass(Row({.gap = 18}, std::move(ring), Text(Phrase("Video_Hint"), text::bodyOnDark)), {18, 12});
}

}  // namespace

View VideoScreen() {
    const auto skip = [] {
        SoundManager::PlaySound(Sound::ButtonClick);
        Videos().Skip();
    };
    // The countdown and the skip button stay outside the scaled scenery, so they keep their size
    // and their corners on every screen shape.
    View clip = Screen("video",
        ScaledToCover(frame, Backdrop("rewards/video-sky"), Drift("rewards/video-hills", 560, 200, 110),
            Drift("rewards/video-road", 420, 0, 1100), Rider(), Each(sloganCount, Slogan)),
        TimeLeft().Anchor(anchor::topLeft, {theme::largeGap, -theme::largeGap}),
        kit::TextButton("skip", Phrase("Video_Skip"), skip, {.ramp = theme::steel, .icon = "icons/next"})
            .Anchor(anchor::topRight, {-theme::largeGap, -theme::largeGap}))
                    .BlockTaps()
                    .Hidden();
    // The check runs on the outer stack, which stays visible, and not on the clip, which starts
    // hidden and is what gets switched.
    const auto follow = [clip = clip.Get()](Node&, float) { clip->SetVisible(Videos().IsShowing()); };
    return Stack(std::move(clip)).Fill().Animated(follow);
}

}  // namespace wm
