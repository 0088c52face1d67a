#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace wm {

/// The celebrations: each spawns effects over the whole game, plays its sounds, and clears up by tag. Clearing a tag
/// also ends the other effects that carry it.
class vfxController : public Component {
public:
    static inline Ref<vfxController> Instance;

    /// Adds one effect to the node it is given, and returns it.
    using Template = std::function<Node&(Node& stage)>;

    // Places in the two lists.
    enum StarFx {
        stars = 2,
        hearts = 13,
        firstLevel = 15,
        goldCard = 23,
        casualCard,
        rareCard,
        epicCard,
        legendCard,
        heartCard
    };
    enum BgFx {
        none,
        heartRays = 4,
        levelBurst,
        starBurst,
        firework = 10,
        confetti,
        coins = 14,
        backpackPin = 16,
        mapPin,
        bubblePin
    };

    static constexpr std::string_view effectsTag = "Effects", confettiTag = "Confeti", fireworkTag = "Firework2",
                                      raysTag = "GodRay1", smokeTag = "Cards_Smoke", cardTag = "CasualCard_Vfx";

    Field<Node> stage{"stage"};
    std::array<Template, heartCard + 1> starFxTemplates;
    std::array<Template, bubblePin + 1> bgFxTemplates;
    int currentStarFx = 0;
    /// How many stars to light.
    int currentLevel = 0;
    /// While it is `none`, no background effect is spawned.
    int currentBgFx = starBurst;

    void FxStar1() { Celebrate(stars, 1, starBurst); }
    void FxStar2() { Celebrate(stars, 2, starBurst); }
    void FxStar3() { Celebrate(stars, 3, starBurst); }
    void FxHearts3();
    /// From 1 to 7.
    void FxLevel(int level) { Celebrate(firstLevel + level - 1, 1, levelBurst); }
    void FxLevel1() { FxLevel(1); }
    void FxLevel2() { FxLevel(2); }
    void FxLevel3() { FxLevel(3); }
    void FxLevel4() { FxLevel(4); }
    void FxLevel5() { FxLevel(5); }
    void FxLevel6() { FxLevel(6); }
    void FxLevel7() { FxLevel(7); }
    void PlayStarFX();

    void FxConfetti() { Confetti(6); }
    void FxCardsConfetti() { Confetti(3); }
    void FxCoins();

    // At a point of the canvas, as `Node::ToCanvas` gives it. The canvas is flat, so z changes nothing.
    void FxPinOnBackpack(float x, float y, float /*z*/ = 0) { Pin(backpackPin, {x, y}, 3.5f); }
    void FxPinOnMap(float x, float y, float /*z*/ = 0) { Pin(mapPin, {x, y}, 3.5f); }
    void FxPinOnBubble(float x, float y, float /*z*/ = 0) { Pin(bubblePin, {x, y}, 0.5f); }
    void FxCardsSmoke(float x, float y, float z = 0);

    void FxGoldCard() { RevealCard(goldCard); }
    void FxHeartCard() { RevealCard(heartCard); }
    void FxCasualCard() { RevealCard(casualCard); }
    void FxRareCard() { RevealCard(rareCard); }
    void FxEpicCard() { RevealCard(epicCard); }
    void FxLegendCard() { RevealCard(legendCard); }

    void DismissConfettiEffect() { Dismiss(confettiTag); }
    void DismissCoinsEffect() { Dismiss(effectsTag); }
    void DismissPinOnEffect() { Dismiss(effectsTag); }
    void DismissPinOnMapEffect() { Dismiss(effectsTag); }
    void DismissPinOnBubbleEffect() { Dismiss(effectsTag); }

private:
    void Celebrate(int starFx, int starsLit, int bgFx);
    void Confetti(float seconds);
    void Pin(int bgFx, Vec2 point, float seconds);
    void RevealCard(int starFx);

    Node& SpawnStars(int starFx, int starsLit);
    void SpawnBackground(int bgFx, Vec2 point = {});
    static void Dismiss(std::string_view tag);
    void DismissAfter(float seconds, std::string_view tag);
};

}  // namespace wm
