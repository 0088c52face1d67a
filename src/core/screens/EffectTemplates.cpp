/*
 * Builds the celebration effects and files them as templates in the controller's two tables, one
 * for lit stars, medals and cards, one for backgrounds. Small builders for rings, sparks and
 * springing pictures are combined into whole effects, and each is wrapped with a tag and a
 * lifetime. Nothing is drawn while the tables are filled: a view is built only when its template
 * is called with a stage. Particle lifetimes and delays have to fit the lifetime given to the
 * template, or the closing fade cuts them short.
 */
#include "core/effects/starFxController.h"
#include "core/effects/vfxController.h"
#include "core/screens/CoreViews.h"
#include "kit/Kit.h"

namespace wm {
namespace {

using Fx = vfxController;

const std::vector<Color> festive = {
    theme::volt.base, theme::teal.light, theme::coral.base, theme::blue.light, theme::violet.light, color::white};

/// Fades away by itself just before its tag is cleared, so that it never blinks out.
Fx::Template Effect(std::string_view tag, float seconds, const std::function<View()>& build) {
    // Each call builds a fresh view, so one template can be played again and again. The fade fills
    // the last 0.3 seconds: an effect of 4 seconds starts to fade at 3.7. A lifetime below 0.3
    // would make the delay negative.
    return [=](Node& stage) -> Node& {
        constexpr float fadeSeconds = 0.3f;
        Node& effect = stage.Add(build().Tagged(std::string(tag)));
        effect.FadeTo(0, fadeSeconds).Delay(seconds - fadeSeconds);
        return effect;
    };
}

View Burst(std::vector<std::string> pictures, std::vector<Color> colors, int count, float speed, float size) {
    // Speed and size are upper ends: a speed of 1000 and a size of 110 give particles from 350 to
    // 1000 fast and from 55 to 110 large.
    return New<Emitter>(ParticleStyle{.pictures = std::move(pictures),
        .colors = std::move(colors),
        .burst = count,
        .life = {0.5f, 1.1f},
        .speed = {speed * 0.35f, speed},
        .size = {size / 2, size},
        .endSize = 0.4f,
        .spin = {-180, 180},
        .gravity = {0, -300},
        .drag = 1.6f});
}

View SparkleBurst(Color color, int count, float speed) {
    return Burst({"core/fx-sparkle"}, {color, color::white}, count, speed, 70);
}

/// A ring that spreads and fades.
View Shockwave(Color color, float diameter, float seconds) {
    // The opacity formula stays at 1 or above for the first third of the time and reaches 0 at its
    // end, so a ring of 0.6 seconds begins to fade at 0.2, when most of its spreading is done.
    return Picture("core/fx-ring", {.tint = color}).Size(diameter).Scaled(0).Animated([=](Node& ring, float time) {
        ring.SetScale(Eased(Ease::OutCubic, Clamp01(time / seconds)));
        ring.SetOpacity(1.5f * (1 - time / seconds));
    });
}

View SpringingIn(View view, float seconds = 0.45f) {
    // OutBack overshoots full size before it settles, which gives the spring. The clamp holds the
    // final scale once the time is up.
    return view.Scaled(0).Animated(
        [seconds](Node& node, float time) { node.SetScale(Eased(Ease::OutBack, Clamp01(time / seconds))); });
}

/// Stars that stay hidden until their controller lights them, in this order.
View LitInTurn(float secondsBetween, Views stars) {
    auto& controller = Make<starFxController>(secondsBetween);
    for (View& star : stars) star = star.Hidden().Into(controller.starFX);
    return Stack(std::move(stars)).Carry(controller);
}

View LitAlone(float delay, View star) {
    // Filled by `push_back`, since an initializer list would copy the view instead of moving it.
    Views stars;
    stars.push_back(std::move(star));
    return LitInTurn(delay, std::move(stars));
}

/// Three sockets in an arch, filled from the left.
View Trio(std::string_view picture, Color sparkle) {
    // Sockets and stars share this placing, so each star lands exactly in its socket. Index 0
    // gives side -1: size 270 at (-290, 20), turned by 14; index 1 is the larger, upright one at
    // (0, 110); index 2 mirrors the first.
    const auto placed = [](View view, int index) {
        const auto side = static_cast<float>(index - 1);
        return view.Size(index == 1 ? 340 : 270).At(side * 290, index == 1 ? 110 : 20).Rotated(side * -14);
    };
    const auto socket = [&](int index) {
        return placed(SpringingIn(Picture(picture, {.tint = theme::navy.WithAlpha(0.6f)}), 0.25f), index);
    };
    // The size is set on the whole stack: the picture fills it, while the ring of 560 spreads well
    // beyond the star.
    const auto star = [&](int index) {
        return placed(
            Stack(Shockwave(sparkle, 560, 0.6f), SparkleBurst(sparkle, 18, 900), SpringingIn(Picture(picture).Fill())),
            index);
    };
    return Stack(Each(3, socket), LitInTurn(0.35f, Each(3, star)));
}

View LevelMedal(int level) {
    const TextStyle numeral = text::title.Sized(150).Lettering();
    // Numeral and pill are part of the medal, so they spring in with it as one piece. Each level
    // needs a picture of its own: level 3 takes "core/fx-level-3".
    auto medal = Stack(Picture("core/fx-level-" + std::to_string(level)).Size(600),
        Text(std::to_string(level), numeral).At(0, 21),
        kit::Pill(Phrase("Effects_LevelUp"), theme::violet, 54).At(0, -250));
    return LitAlone(0.15f,
        Stack(Shockwave(theme::volt.light, 1300, 0.8f), SparkleBurst(theme::volt.light, 40, 1400),
            SpringingIn(std::move(medal), 0.6f))
            .At(0, 70));
}

View CardFlash(Color color, std::string picture) {
    // The burst's particles can live 1.1 seconds, longer than the one second a card effect gets,
    // so the template's fade ends the last of them.
    return LitAlone(0.02f,
        Stack(Shockwave(color, 900, 0.7f), SparkleBurst(color, 22, 1100),
            Burst({std::move(picture)}, {}, 14, 1000, 110)));
}

View Radiance(Color color) {
    return SpringingIn(Stack(kit::Glow(theme::night.WithAlpha(0.75f), {2000, 1400}),
                           Picture("core/fx-rays", {.tint = color}).Size(1200).Animated(kit::Spin{-24})),
        0.5f);
}

View RisingHearts() {
    // Angles around 90 send the hearts upwards. About 30 are born in 2.5 seconds, and the last may
    // live until 4.3, so the fade at the end of the celebration takes the late ones along.
    return New<Emitter>(ParticleStyle{.pictures = {"core/fx-heart"},
        .rate = 12,
        .duration = 2.5f,
        .life = {1.2f, 1.8f},
        .speed = {160, 340},
        .angle = {70, 110},
        .size = {40, 90},
        .spin = {-30, 30},
        .area = {1200, 500},
        .fadeIn = 0.2f});
}

View Fireworks() {
    constexpr Vec2 places[] = {{-620, 240}, {600, 280}, {-420, -200}, {500, -160}, {-200, 340}, {720, 40}, {-740, 0}};
    return Stack(Each(std::size(places), [&](int index) {
        // Seven shells share six colours, so the index wraps and the last shell has the first
        // colour again.
        const Color color = festive[static_cast<std::size_t>(index) % festive.size()];
        auto shell = New<Emitter>(ParticleStyle{.colors = {color, Mix(color, color::white, 0.6f)},
            .burst = 80,
            .life = {0.8f, 1.3f},
            .speed = {380, 620},
            .size = {16, 28},
            .endSize = 0.5f,
            .gravity = {0, -220},
            .drag = 2.2f,
            .streaks = true,
            .playOnShow = false});
        // Shells go off 0.36 seconds apart, the last at 2.16. Its sparks live up to 1.3 seconds
        // and are gone by 3.46, before the fade of a 4-second effect starts at 3.7.
        const float fuse = 0.36f * static_cast<float>(index);
        return shell.At(places[index].x, places[index].y)
            .Animated([fuse, isFired = false](Emitter& sparks, float time) mutable {
                // The time stays past the fuse on every later frame, so the flag, kept in the
                // lambda itself, lets each shell fire once. `playOnShow` is off because otherwise
                // all shells would burst together.
                if (time >= fuse && !std::exchange(isFired, true)) sparks.Play();
            });
    }));
}

View ConfettiRain() {
    // 50 pieces start at once and about 108 follow in 1.2 seconds, falling around 270 degrees from
    // a strip along the top. The last are gone by 3.8 seconds, well within the 5.5 the template
    // gives them.
    auto paper = New<Emitter>(ParticleStyle{.pictures = {"core/fx-confetti"},
        .colors = festive,
        .burst = 50,
        .rate = 90,
        .duration = 1.2f,
        .life = {1.4f, 2.6f},
        .speed = {200, 560},
        .angle = {245, 295},
        .size = {28, 52},
        .spin = {-300, 300},
        .gravity = {0, -260},
        .area = {2400, 40},
        .flutter = true});
    return Stack(paper.Anchor(anchor::top)).Fill();
}

View CoinFountain() {
    // About 41 coins are thrown up within 1.2 seconds. The last can live until 3.0, which is why
    // the template runs for 3.2.
    auto coins = New<Emitter>(ParticleStyle{.pictures = {"icons/coin"},
        .rate = 34,
        .duration = 1.2f,
        .life = {1.4f, 1.8f},
        .speed = {1000, 1550},
        .angle = {68, 112},
        .size = {56, 96},
        .spin = {-160, 160},
        .gravity = {0, -1700},
        .area = {260, 10},
        .flutter = true});
    return Stack(coins.Anchor(anchor::bottom)).Fill();
}

View PinFlash(Color color, float diameter, float seconds) {
    // Spark speed follows the ring's diameter, so both keep their proportion: 640 gives 960, and
    // 340 gives 510.
    return Stack(Shockwave(color, diameter, seconds), SparkleBurst(color, 16, diameter * 1.5f));
}

}  // namespace

void DefineEffects(vfxController& effects) {
    constexpr float celebration = 4;
    auto& stars = effects.starFxTemplates;
    stars[Fx::stars] = Effect(Fx::effectsTag, celebration, [] { return Trio("core/fx-star", theme::volt.light); });
    stars[Fx::hearts] = Effect(Fx::effectsTag, celebration, [] { return Trio("core/fx-heart", theme::coral.light); });
    for (int level = 1; level <= 7; ++level) {
        // Levels count from 1 and slots from `firstLevel`, so level 3 goes to `firstLevel + 2`.
        // The level is captured by value because the medal is built long after this loop.
        stars[Fx::firstLevel + level - 1] = Effect(Fx::effectsTag, celebration, [level] { return LevelMedal(level); });
    }

    const std::tuple<Fx::StarFx, Ramp, const char*> cards[] = {{Fx::goldCard, theme::volt, "icons/coin"},
        {Fx::casualCard, theme::teal, "core/fx-puff"}, {Fx::rareCard, theme::blue, "icons/bolt"},
        {Fx::epicCard, theme::violet, "core/fx-sparkle"}, {Fx::legendCard, theme::volt, "core/fx-star"},
        {Fx::heartCard, theme::coral, "core/fx-heart"}};
    for (const auto& [slot, ramp, picture] : cards) {
        // `bind_front` keeps its own copies of the colour and the picture's name, which the
        // template needs after the loop has ended.
        stars[slot] = Effect(Fx::cardTag, 1, std::bind_front(CardFlash, ramp.light, picture));
    }

    auto& backgrounds = effects.bgFxTemplates;
    backgrounds[Fx::heartRays] =
        Effect(Fx::raysTag, celebration, [] { return Stack(Radiance(theme::coral.light), RisingHearts()); });
    backgrounds[Fx::levelBurst] = Effect(Fx::effectsTag, celebration, [] { return Radiance(theme::blue.light); });
    backgrounds[Fx::starBurst] = Effect(Fx::effectsTag, celebration, [] { return Radiance(theme::volt.light); });
    backgrounds[Fx::firework] = Effect(Fx::fireworkTag, celebration, Fireworks);
    backgrounds[Fx::confetti] = Effect(Fx::confettiTag, 5.5f, ConfettiRain);
    backgrounds[Fx::coins] = Effect(Fx::effectsTag, 3.2f, CoinFountain);
    backgrounds[Fx::backpackPin] = Effect(Fx::effectsTag, 2, [] { return PinFlash(theme::volt.light, 640, 0.7f); });
    backgrounds[Fx::mapPin] = Effect(Fx::effectsTag, 2, [] { return PinFlash(theme::teal.light, 340, 0.8f); });
    // With only half a second in all, the fade starts at 0.2, while the 0.4-second ring is still
    // spreading.
    backgrounds[Fx::bubblePin] = Effect(Fx::effectsTag, 0.5f, [] { return PinFlash(theme::violet.light, 380, 0.4f); });
}

}  // namespace wm
