/*
 * Simulates and paints short-lived particles. A frame hook calls `Advance`, which ages and moves
 * them, removes the expired and emits new ones at the style's rate; `Draw` works out colour, size
 * and turn afresh from each particle's age. Random values are drawn once, at birth, through
 * `Pick`. The style is read live, so a change made through `Style` also affects particles already
 * in the air where `Advance` or `Draw` uses it.
 */
#include "platform/scene/Emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Art.h"
#include "platform/draw/Painter.h"
#include "platform/scene/Global.h"

namespace wm {
namespace {

constexpr std::size_t mostParticles = 2000;

Global<std::uint32_t> emittersMade{0};

}  // namespace

// The count gives each emitter its own repeatable seed. The seed must not be 0, since the shifts
// in `Pick` would then yield 0 for ever.
Emitter::Emitter(ParticleStyle style) : style_(std::move(style)), noise_(++*emittersMade * 2654435761U) {
    EachFrame([this](float seconds) { Advance(seconds); });
    WhenShown([this] {
        Clear();
        if (style_.playOnShow) Play();
    });
}

float Emitter::Pick(Span span) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return Lerp(span.low, span.high, static_cast<float>(noise_ >> 8) / (1 << 24));
}

void Emitter::Play() {
    // With no rate there is only the burst, and `IsPlaying` stays false.
    playing_ = style_.rate > 0;
    played_ = 0;
    Emit(style_.burst);
}

void Emitter::Emit(int count) {
    // A fraction of 0.6 among three choices gives 1.8, so index 1. With no choices the index is 0.
    auto oneOf = [this](std::size_t choices) { return static_cast<std::size_t>(Pick({0, 1}) * choices); };
    // At the cap the rest of the count is dropped, not postponed.
    for (; count > 0 && particles_.size() < mostParticles; --count) {
        const bool spins = style_.spin.low != 0 || style_.spin.high != 0;
        // The fields draw from the generator in this order, so moving one changes what later
        // particles look like.
        particles_.push_back({.position = style_.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .velocity = Direction(Pick(style_.angle)) * Pick(style_.speed),
            .age = 0,
            .life = Pick(style_.life),
            .size = Pick(style_.size),
            .rotation = spins ? Pick({0, 360}) : 0,
            .spin = Pick(style_.spin),
            .color = style_.colors.empty() ? color::white : style_.colors[oneOf(style_.colors.size())],
            .picture = oneOf(style_.pictures.size())});
    }
}

void Emitter::Advance(float seconds) {
    // Without the floor, strong drag over a long step would reverse the motion: drag 3 over 0.5
    // seconds gives -0.5, held to 0.
    const float kept = std::max(1 - style_.drag * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Expired particles go before new ones are made, which frees room under the cap.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!playing_) return;
    owed_ += style_.rate * seconds;
    Emit(static_cast<int>(owed_));
    // The fraction is carried over: at 0.75 particles a step, successive steps emit 0, 1, 1 and 1.
    owed_ -= std::floor(owed_);
    played_ += seconds;
    if (style_.duration > 0 && played_ >= style_.duration) playing_ = false;
}

void Emitter::Draw(Painter& painter) {
    const Painter::State outer = painter.state;
    // All are drawn as the largest one, scaled, so that they share one picture.
    const float largest = std::max(style_.size.high, style_.size.low) * std::max(style_.endSize, 1.0f);
    // Also keeps the divisions by `largest` below from dividing by zero.
    if (largest <= 0) return;
    painter.state.additive = style_.additive;
    for (const Particle& particle : particles_) {
        const float time = Clamp01(particle.age / particle.life);
        Color color = particle.color * Mix(color::white, style_.endTint, time);
        // A fade of 0 never passes its test, so neither division meets a zero.
        if (time < style_.fadeIn) color.a *= time / style_.fadeIn;
        if (1 - time < style_.fadeOut) color.a *= (1 - time) / style_.fadeOut;

        const float scale = particle.size * Lerp(1, style_.endSize, time) / largest;
        Vec2 along = Direction(particle.rotation), stretch{scale, scale};
        if (const float speed = particle.velocity.Length(); style_.streaks && speed > 0) {
            along = particle.velocity / speed;
            // A speed of 200 doubles the length; from 600 on it stays at four times.
            stretch.x *= 1 + std::min(speed / 200, 3.0f);
        }
        // The cosine runs through zero to negative, which flips the picture over; the size shifts
        // the phase, so particles of different sizes do not turn in step.
        if (style_.flutter) stretch.y *= std::cos(particle.age * 9 + particle.size * 7);
        painter.state.toPixels =
            outer.toPixels * Transform{along * stretch.x, Vec2{-along.y, along.x} * stretch.y, particle.position};

        if (particle.picture >= style_.pictures.size()) {
            painter.Glow(Rect::Around({}, {largest, largest}), color);
        } else if (const Art& art = Art::Named(style_.pictures[particle.picture]); art.Exists()) {
            // The longer side becomes `largest` and the proportions stay: 64 by 32 with a largest
            // of 48 becomes 48 by 24.
            painter.Picture(
                art, Rect::Around({}, art.Size() * (largest / std::max(art.Size().x, art.Size().y))), color);
        }
    }
    painter.state = outer;
}

}  // namespace wm
