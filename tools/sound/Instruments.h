#pragma once

#include "Clip.h"

#include <cstdint>

namespace wm::sound {

/// A repeatable stream of random numbers: the same seed gives the same clip on every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double Between(double low, double high);

private:
    uint32_t state_;
};

/// A frequency that slides from one value to another over a whole sound.
struct Sweep {
    double from;
    double to;
};

/// Loudness over time: up in `attack` seconds, level, then down to nothing over the last `release` seconds.
struct Shape {
    double attack;
    double release;
};

// Pitched instruments. They share one signature, so that any of them can play a score.
using Instrument = Clip (*)(double hertz, double seconds);
Clip Bell(double hertz, double seconds);
Clip Marimba(double hertz, double seconds);
Clip Keys(double hertz, double seconds);
Clip Pluck(double hertz, double seconds);
Clip Flute(double hertz, double seconds);
Clip Brass(double hertz, double seconds);
Clip Pad(double hertz, double seconds);
Clip Bass(double hertz, double seconds);
Clip Beep(double hertz, double seconds);
Clip Metal(double hertz, double seconds);

// Raw material for effects.
/// A sine that slides and dies away: pops, drops and thumps.
Clip Blip(Sweep pitch, double seconds);
/// A sine that slides and holds: whistles and sirens.
Clip Whistle(Sweep pitch, double seconds, Shape shape);
/// A buzzing, slightly uneven machine.
Clip Motor(Sweep pitch, double seconds, Shape shape);
/// A band of noise: air, steam, swishes.
Clip Air(Sweep band, double seconds, Shape shape, uint32_t seed = 1);
/// All the noise below a cut-off: thunder and exhaust.
Clip Rumble(Sweep cutOff, double seconds, Shape shape, uint32_t seed = 1);
/// Tiny random snaps that thin out: sparks and falling paper.
Clip Crackle(double hertz, double seconds, int snaps, uint32_t seed = 1);

/// The two resonances of the mouth that tell one vowel from another.
struct Vowel {
    double low;
    double high;
};
/// A cartoon voice gliding between two vowels.
Clip Voice(Sweep pitch, Vowel from, Vowel to, double seconds);

// Percussion.
Clip Kick();
Clip Brush();
Clip Shaker();
Clip Clap(uint32_t seed);

}  // namespace wm::sound
