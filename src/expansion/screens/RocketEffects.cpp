/*
 * Builds the fire, smoke and spark effects of the rockets from particle emitters. Puffs and Sparks
 * fix some fields of a style and hand the rest to Particles, which makes the emitter. The public
 * functions give them their own numbers, and many lay several emitters on one spot. Angles are in
 * degrees, with 0 to the right, 90 up and 180 to the left, where the exhaust goes; a positive
 * vertical gravity lifts.
 */
#include "expansion/screens/RocketEffects.h"

#include <cmath>

#include "expansion/screens/RocketViews.h"

namespace wm {
namespace {

constexpr Color ember = Rgb(0xFF7A1F), soot = Rgb(0x3A3552), ash = Rgb(0x6B6684), peach = Rgb(0xFFE2C4);

ViewOf<Emitter> Particles(ParticleStyle style) { return New<Emitter>(std::move(style)).Size(0); }

// Sets pictures and spin itself, so values a caller puts there are lost. Sparks does the same with
// colors, additive and streaks.
ViewOf<Emitter> Puffs(ParticleStyle style) {
    style.pictures = {"expansion/puff"};
    style.spin = {-40, 40};
    return Particles(std::move(style));
}

ViewOf<Emitter> Sparks(ParticleStyle style) {
    style.colors = {color::white, theme::volt.light, theme::volt.base};
    style.additive = style.streaks = true;
    return Particles(std::move(style));
}

// The scale stays within 0.86 to 1 along and 0.9 to 1 across, so the node doesn't outgrow its
// size. The product of two sines makes the beat less regular. The scale is set on every call, so
// to scale a flickering node, wrap it in another and scale that.
void Flicker(Node& node, float time) {
    node.SetScale({0.93f + 0.07f * std::sin(time * 47) * std::sin(time * 13), 0.95f + 0.05f * std::sin(time * 61)});
}

View Billows(float heading) {
    return Puffs({.colors = {color::white, color::white, peach, Rgb(0xE6E6F5)},
        .rate = 15,
        .life = {2.6f, 4.2f},
        .speed = {260, 720},
        .angle = {heading - 7, heading + 7},
        .size = {70, 140},
        .endSize = 3.2f,
        .gravity = {0, 42},
        .drag = 0.62f,
        .area = {90, 30},
        .fadeIn = 0.04f,
        .fadeOut = 0.4f});
}

}  // namespace

// All sizes follow from length, and the nozzle is at the origin: a length of 640 gives a picture
// of 640 by 192 centred at -320, which reaches from -640 to 0.
View Plume(std::string_view picture, float length, Color light) {
    return Spot(kit::Glow(light.WithAlpha(0.6f), {length * 1.3f, length * 0.8f}).At(-length / 3, 0),
        Picture(picture).Size(length, length * 0.3f).At(-length / 2, 0),
        Sparks({.rate = 30,
            .life = {0.3f, 0.7f},
            .speed = {length, length * 1.8f},
            .angle = {170, 190},
            .size = {8, 16},
            .area = {20, length / 7}}))
        .Animated(Flicker);
}

View ExhaustTrail() {
    return Puffs({.colors = {color::white, peach},
        .rate = 46,
        .life = {1, 1.5f},
        .speed = {700, 1000},
        .angle = {176, 184},
        .size = {70, 120},
        .endSize = 3,
        .fadeIn = 0.18f,
        .fadeOut = 0.5f});
}

// Opens 28 degrees to either side of straight back, against 4 for the exhaust trail. It goes to
// Particles directly, because Puffs would give it the puff picture and Sparks would make it
// additive.
View VapourCone() {
    return Particles({.colors = {color::white.WithAlpha(0.5f)},
        .rate = 240,
        .life = {0.3f, 0.5f},
        .speed = {800, 1200},
        .angle = {152, 208},
        .size = {30, 60},
        .endSize = 1.8f,
        .fadeIn = 0.15f,
        .fadeOut = 0.6f,
        .streaks = true});
}

View FaultSmoke() {
    return Spot(Puffs({.colors = {soot, ash},
                    .rate = 30,
                    .life = {1.2f, 2},
                    .speed = {260, 520},
                    .angle = {140, 175},
                    .size = {50, 90},
                    .endSize = 3.4f,
                    .fadeOut = 0.5f}),
        Puffs({.colors = {ember, theme::volt.base},
            .rate = 30,
            .life = {0.25f, 0.5f},
            .speed = {200, 420},
            .angle = {120, 170},
            .size = {50, 90},
            .endSize = 0.4f}),
        Sparks({.rate = 50, .life = {0.4f, 0.9f}, .speed = {300, 800}, .angle = {80, 200}, .size = {10, 18}}));
}

// Both emitters set a burst and no rate, so this is one puff and not a stream.
View StagingPuff() {
    return Spot(Puffs({.colors = {color::white.WithAlpha(0.7f)},
                    .burst = 26,
                    .life = {1, 2.2f},
                    .speed = {120, 380},
                    .size = {30, 70},
                    .endSize = 2.5f,
                    .drag = 1,
                    .fadeOut = 0.8f}),
        Sparks({.burst = 40, .life = {0.5f, 1.4f}, .speed = {200, 600}, .size = {8, 14}}));
}

// Gravity pulls to the left, towards the tail of the rocket as it is drawn, which is down once the
// rocket stands upright.
View Venting() {
    return Puffs({.colors = {color::white.WithAlpha(0.75f)},
        .rate = 11,
        .life = {1.6f, 2.6f},
        .speed = {60, 120},
        .angle = {75, 105},
        .size = {22, 40},
        .endSize = 3.2f,
        .gravity = {-70, 0},
        .fadeIn = 0.1f,
        .fadeOut = 0.7f});
}

// The headings mirror each other about the vertical: 4 gives angles from -3 to 11, and 176 gives
// 169 to 183.
View PadSmoke() { return Spot(Billows(4), Billows(176)); }

View PadFire() {
    const auto tongue = [](float heading) {
        return Puffs({.colors = {theme::volt.light, theme::volt.base, color::white},
            .endTint = ember,
            .rate = 34,
            .life = {0.3f, 0.6f},
            .speed = {260, 620},
            .angle = {heading - 14, heading + 14},
            .size = {40, 76},
            .endSize = 1.6f,
            .fadeOut = 0.5f});
    };
    return Spot(tongue(12), tongue(168), kit::Glow(theme::volt.light, {360, 220}).Animated(Flicker),
        Sparks({.rate = 50,
            .life = {0.5f, 1.1f},
            .speed = {300, 760},
            .angle = {15, 165},
            .size = {8, 14},
            .gravity = {0, -700}}));
}

// The fireballs begin with 16 and go on at a rate of 16 for 0.9 seconds, which adds about 14. The
// shockwave and the flash have no speed, and the two ends of their size and life are equal, so
// they stay put and look the same each time. Smoke can last 7 seconds, so the node has to stay
// shown that long for it to clear.
View Explosion() {
    return Spot(Puffs({.colors = {soot, ash, Rgb(0x524C6B)},
                    .burst = 46,
                    .life = {3.5f, 7},
                    .speed = {120, 760},
                    .size = {150, 250},
                    .endSize = 2,
                    .gravity = {14, 46},
                    .drag = 1.5f,
                    .area = {240, 160},
                    .fadeIn = 0.04f,
                    .fadeOut = 0.55f}),
        Particles({.pictures = {"expansion/shard"},
            .colors = {color::white, ash, ember},
            .burst = 44,
            .life = {2, 3.2f},
            .speed = {350, 1250},
            .size = {20, 64},
            .spin = {-500, 500},
            .gravity = {0, -620},
            .drag = 0.6f}),
        Particles({.pictures = {"expansion/fireball"},
            .endTint = Rgb(0xC2482E),
            .burst = 16,
            .rate = 16,
            .duration = 0.9f,
            .life = {0.9f, 1.8f},
            .speed = {60, 640},
            .size = {150, 300},
            .endSize = 1.9f,
            .spin = {-50, 50},
            .drag = 2,
            .area = {260, 160},
            .fadeOut = 0.5f}),
        Sparks({.burst = 160,
            .life = {0.8f, 2.4f},
            .speed = {400, 1700},
            .size = {10, 22},
            .gravity = {0, -420},
            .drag = 1}),
        Particles({.pictures = {"expansion/shockwave"},
            .burst = 1,
            .life = {0.8f, 0.8f},
            .speed = {},
            .size = {120, 120},
            .endSize = 14,
            .fadeOut = 0.8f}),
        Particles({.colors = {Rgb(0xFFD58A)},
            .burst = 1,
            .life = {0.5f, 0.5f},
            .speed = {},
            .size = {3000, 3000},
            .fadeOut = 1,
            .additive = true}));
}

ViewOf<Emitter> WeldingSparks() {
    View arc = kit::Glow(theme::blue.light, {130, 130}).With(kit::Glow(color::white, {56, 56}));
    auto sparks = Sparks({.rate = 80,
        .life = {0.3f, 0.8f},
        .speed = {120, 460},
        .size = {7, 13},
        .gravity = {0, -900},
        .playOnShow = false});
    // The arc follows the emitter: its opacity swings from 0.4 to 1 while the emitter plays and is
    // 0 otherwise. The handle is taken before the arc is added to the emitter; as its child, the
    // arc has no use for the handle beyond the emitter's life.
    arc = arc.Animated([torch = sparks.Get()](Node& light, float time) {
        light.SetOpacity(torch->IsPlaying() ? 0.7f + 0.3f * std::sin(time * 70) : 0);
    });
    return sparks.With(std::move(arc));
}

}  // namespace wm
