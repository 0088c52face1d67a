#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Node.h"

namespace wm {

/// Each particle draws its own value between the two.
struct Span {
    float low = 0;
    float high = 0;
};

struct ParticleStyle {
    std::vector<std::string> pictures;  ///< One is picked for each particle; with none they are soft dots.
    std::vector<Color> colors;          ///< Likewise; white with none.
    Color endTint = color::white;       ///< Multiplied in over a particle's life.
    int burst = 0;                      ///< Particles at once on `Play`.
    float rate = 0;                     ///< Particles a second while playing.
    float duration = 0;                 ///< Seconds until it stops by itself; 0 for never.
    Span life{1, 1};
    Span speed{100, 200};
    Span angle{0, 360};  ///< Degrees anticlockwise from the right.
    Span size{24, 24};
    float endSize = 1;  ///< Factor reached at the end of life.
    Span spin;          ///< Degrees a second.
    Vec2 gravity;
    float drag = 0;  ///< Share of the speed lost a second.
    Vec2 area;       ///< Particles start anywhere in this rectangle around the centre.
    float fadeIn = 0;
    float fadeOut = 0.3f;   ///< Shares of the life.
    bool additive = false;  ///< Adds light, for sparks and flames.
    bool streaks = false;   ///< Turned and stretched along their path.
    bool flutter = false;   ///< Tumbling, like paper.
    bool playOnShow = true;
};

/// A particle effect. It has a generator of its own, so effects never change the game's luck.
class Emitter : public Node {
public:
    explicit Emitter(ParticleStyle style);

    void Play();
    /// Makes no more; those in the air live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    ParticleStyle& Style() { return style_; }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin;
        Color color;
        std::size_t picture;
    };

    void Advance(float seconds);
    void Draw(Painter& painter) override;
    float Pick(Span span);

    ParticleStyle style_;
    std::vector<Particle> particles_;
    std::uint32_t noise_;
    float played_ = 0;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace wm
