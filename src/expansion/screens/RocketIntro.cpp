/*
 * Plays the main menu's short launch, in which one time value drives the rocket's climb, lean and
 * shaking, its flame and its smoke. The nodes and the animator are stored in
 * MainMenuRocketAnimation; the pad effects and the burst start hidden.
 */
#include "expansion/screens/RocketIntro.h"

#include <cmath>

#include "expansion/rockets/AvatarSprites.h"
#include "expansion/screens/RocketEffects.h"
#include "expansion/screens/RocketViews.h"
#include "expansion/spaceport/MainMenuRocketAnimation.h"
#include "platform/scene/Animator.h"

namespace wm {
namespace {

/// The scene is laid out at the spaceport's size and shown at half of it.
constexpr float zoom = 0.5f;
// The rocket is placed by its middle, so half its length is added to put the tail at 110.
constexpr Vec2 standing{0, 110 + typeLength / 2};

View Prototype(Ref<Node>& flame, Ref<Node>& smoke) {
    RocketLayers layers;
    View figure = RocketFigure(layers);
    layers.SetPictures(RocketPictures().rocketMainIndex.front(), 1, 0);
    layers.wings->SetColor(theme::coral.base);
    layers.payload->SetColor(theme::volt.base);
    layers.skeen->SetColor(theme::teal.base);
    // The outer spot takes the scale that fly sets; the plume's own scale is overwritten by its
    // flicker.
    layers.firstStage->Add(
        Spot(Plume("expansion/flame", 640, theme::warn)).Pin(anchor::left, anchor::centre).Hidden().Into(flame));
    layers.firstStage->Add(FaultSmoke().At(-120, 50).Hidden().Into(smoke));
    return figure.Scaled(typeLength / rocketLength).Rotated(90);
}

}  // namespace

View RocketIntro() {
    auto& intro = The<MainMenuRocketAnimation>();
    Ref<Node> flame, smoke;
    View rocket = Spot(Prototype(flame, smoke)).At(standing.x, standing.y).Into(intro.rocket);

    // The climb starts at t = 0.18 and the trouble at 0.55, so the rocket first rises straight. At
    // t = 1 it is about 240 to the right and leans by 58 degrees, give or take 9.
    auto fly = [&intro, flame, smoke](float t) {
        if (!intro.rocket->IsVisible()) return;
        const float rise = Eased(Ease::InOutSine, Clamp01((t - 0.18f) / 0.9f));
        const float trouble = Eased(Ease::InQuad, Clamp01((t - 0.55f) / 0.45f));
        const Vec2 place = standing + Vec2{240 * trouble + 2 * std::sin(t * 700), 660 * rise};
        intro.rocket->SetPosition(place);
        intro.rocket->SetRotation(-trouble * (58 + 9 * std::sin(t * 80)));
        // The burst follows the rocket, so it is in place when shown; once the rocket is hidden,
        // the early return leaves it there.
        intro.rocketExplosion->SetPosition(place);
        flame->SetVisible(t > 0.08f);
        flame->SetScale({Clamp(0.2f + rise * 1.6f, 0, 1), 1});
        smoke->SetVisible(trouble > 0);
    };
    intro.rocketAnimator = &Make<Animator>().Define({"isLiftOff", intro.flightSeconds + 0.1f, fly});

    View pad = Spot(Picture("expansion/site-0").Size(1000, 860).At(0, 420), std::move(rocket),
        PadSmoke().At(0, 40).Hidden().Into(intro.padSmoke), PadFire().At(0, 70).Hidden().Into(intro.padFire),
        Explosion().Hidden().Into(intro.rocketExplosion));
    return Stack(pad.Scaled(zoom).Anchor(anchor::bottom).Into(intro.starBase).Carry(*intro.rocketAnimator))
        .Size(500, 430);
}

}  // namespace wm
