/*
 * Builds sounds from sines, saws and noise, as formulas for the sample at a given time in seconds
 * that `Clip::From` turns into a clip. Steady tones are worked out from the time alone. Sounds
 * whose pitch bends keep a running phase in an `Oscillator`, and filtered ones keep a `Filter`'s
 * memory, so their samples must be asked for once each and in order of time. An envelope from
 * `Loudness` or `Struck` brings the sound up from zero and back down to it. The simpler effects
 * serve in turn as parts of the crackle and the percussion.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wm::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;

// Takes whole turns instead of radians, so that `hertz * time` can be passed as it is.
double Sine(double cycles) { return std::sin(turn * cycles); }

/// Slides evenly in pitch, not in hertz, because that is how the ear measures it.
double At(Sweep sweep, double fraction) { return sweep.from * std::pow(sweep.to / sweep.from, fraction); }

// Multiplies a straight rise by a squared fall. With a release of 0.2 in a sound of 1 second, time
// 0.9 gives a fall of 0.5 and so a loudness of 0.25. Attack and release are divisors and must be
// above zero.
double Loudness(Shape shape, double time, double seconds) {
    const double rise = std::min(time / shape.attack, 1.0);
    const double fall = std::min((seconds - time) / shape.release, 1.0);
    return rise * fall * fall;
}

/// The loudness of something struck, which has all but died away after `seconds`.
double Struck(double time, double seconds) {
    // The exponential alone would still stand at about 0.018 at the end and stop with a click; the
    // release over the last quarter takes it to zero.
    return Loudness({0.002, seconds / 4}, time, seconds) * std::exp(-4 * time / seconds);
}

/// A wave whose frequency may change from one sample to the next without a jump.
class Oscillator {
public:
    double NextPhase(double hertz) {
        // The phase counts cycles and grows by one sample's share, so a new frequency changes only
        // the size of the next step. Working out `hertz * time` afresh would make the wave jump.
        phase_ += hertz / sampleRate;
        phase_ -= std::floor(phase_);
        return phase_;
    }
    double NextSine(double hertz) { return Sine(NextPhase(hertz)); }
    // Needs the phase wrapped into 0 to 1, which it stretches to -1 to 1: a phase of 0.25 gives
    // -0.5.
    double NextSaw(double hertz) { return 2 * NextPhase(hertz) - 1; }

private:
    double phase_ = 0;
};

/// A two-pole state-variable filter, stable however fast its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    explicit Filter(double resonance) : damping_(1 / resonance) {}

    Output Next(double input, double hertz) {
        // The tangent places the cut-off exactly where asked in spite of the sampling. It runs off
        // to infinity at half the sample rate, so `hertz` must stay below that.
        const double gain = std::tan(std::numbers::pi * hertz / sampleRate);
        const double band = (first_ + gain * (input - second_)) / (1 + gain * (gain + damping_));
        const double low = second_ + gain * band;
        // Both memories step forward from the outputs just found, so these lines must follow the
        // sums for `band` and `low`.
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        // At its centre the raw band output is as many times too loud as the resonance; the
        // damping, its inverse, brings that peak back to 1.
        return {low, band * damping_};
    }

private:
    double damping_;
    double first_ = 0;
    double second_ = 0;
};

/// Filtered noise loses power as its band narrows; this makes up for it.
double NoiseGain(double hertz) { return std::sqrt(4000 / hertz); }

/// Noise through a filter whose frequency moves; `pick` takes one of the filter's outputs.
template <class Pick>
Clip SweptNoise(Filter filter, Pick pick, Sweep sweep, double seconds, Shape shape, uint32_t seed) {
    Dice dice(seed);
    // The dice and the filter are captured by reference because each sample carries on from the
    // state that the last one left.
    return Clip::From(seconds, [&](double time) {
        const double hertz = At(sweep, time / seconds);
        return pick(filter.Next(dice.Between(-1, 1), hertz)) * NoiseGain(hertz) * Loudness(shape, time, seconds);
    });
}

}  // namespace

double Dice::Between(double low, double high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The product with the range comes first because it is a double; dividing the two integers by
    // themselves would give 0 for nearly every state.
    return low + (high - low) * state_ / UINT32_MAX;
}

Clip Bell(double hertz, double seconds) {
    // The clip outlasts the written note, so in a score its tail rings on under the next one.
    const double length = seconds + 0.4;
    return Clip::From(length, [=](double time) {
        // A partial at 2.76 times the pitch fits no harmonic, which gives the metallic stroke. It
        // falls to a twentieth within a quarter of a second and leaves the purer tone.
        const double strike = 0.3 * Sine(2.76 * hertz * time) * std::exp(-12 * time);
        return (Sine(hertz * time) + 0.2 * Sine(2 * hertz * time) + strike) * Struck(time, length);
    });
}

Clip Marimba(double hertz, double seconds) {
    // Wood does not ring for long: notes of half a second and more all come out 0.7 seconds long.
    const double length = std::min(seconds + 0.2, 0.7);
    return Clip::From(length, [=](double time) {
        const double mallet = 0.4 * Sine(4 * hertz * time) * std::exp(-45 * time);
        return (Sine(hertz * time) + mallet) * Struck(time, length);
    });
}

Clip Keys(double hertz, double seconds) {
    const double length = seconds + 0.15;
    return Clip::From(length, [=](double time) {
        // Added to the phase, not to the sound, this bends the sine and so creates overtones. The
        // bend shrinks from 0.26 cycles towards 0.06, so a note starts bright and mellows.
        const double bark = (0.06 + 0.2 * std::exp(-5 * time)) * Sine(hertz * time);
        return Sine(hertz * time + bark) * std::exp(-1.3 * time) * Loudness({0.004, 0.15}, time, length);
    });
}

Clip Pluck(double hertz, double seconds) {
    const double length = seconds + 0.25;
    return Clip::From(length, [=](double time) {
        const double twang = 0.3 * std::exp(-14 * time) * Sine(2 * hertz * time);
        return Sine(hertz * time + twang) * Struck(time, length);
    });
}

Clip Flute(double hertz, double seconds) {
    const double length = seconds + 0.06;
    Oscillator pipe;
    return Clip::From(length, [&](double time) {
        // The vibrato grows over the first half second to 0.5 % of the pitch, so short notes stay
        // almost straight.
        const double vibrato = 0.005 * std::min(2 * time, 1.0) * Sine(5.2 * time);
        const double phase = pipe.NextPhase(hertz * (1 + vibrato));
        // The overtones can share one wrapped phase because they are whole multiples of it: a wrap
        // moves them by whole cycles, which cannot be heard.
        const double tone = Sine(phase) + 0.22 * Sine(2 * phase) + 0.08 * Sine(3 * phase);
        return tone * Loudness({0.03, 0.12}, time, length);
    });
}

Clip Brass(double hertz, double seconds) {
    const double length = seconds + 0.05;
    Oscillator horn;
    return Clip::From(length, [&](double time) {
        const double loudness = Loudness({0.025, 0.1 + seconds / 4}, time, length);
        const double phase = horn.NextPhase(hertz * (1 + 0.004 * Sine(5.5 * time)));
        // A horn grows brighter as it grows louder.
        return Sine(phase + 0.36 * loudness * Sine(phase)) * loudness;
    });
}

Clip Pad(double hertz, double seconds) {
    const double length = seconds + 0.5;
    return Clip::From(length, [=](double time) {
        const double cycles = hertz * time;
        // Two voices slightly out of tune beat against each other: at 440 hertz they lie 1.76
        // hertz apart, which makes a slow shimmer.
        const double choir = Sine(0.998 * cycles) + 0.6 * Sine(1.002 * cycles) + 0.25 * Sine(2.001 * cycles);
        // In notes shorter than 0.55 seconds the rise and the fall overlap, so the full loudness
        // is never reached.
        return 0.5 * choir * Loudness({0.35, 0.7}, time, length);
    });
}

Clip Bass(double hertz, double seconds) {
    return Clip::From(seconds, [=](double time) {
        // The overtones carry the line on a phone's speaker, which has no bass of its own.
        const double cycles = hertz * time;
        const double tone = Sine(cycles) + 0.5 * Sine(2 * cycles) + 0.3 * Sine(3 * cycles) * std::exp(-6 * time);
        return 0.7 * tone * std::exp(-1.6 * time) * Loudness({0.008, 0.07}, time, seconds);
    });
}

Clip Beep(double hertz, double seconds) {
    return Clip::From(seconds, [=](double time) {
        return (Sine(hertz * time) + 0.15 * Sine(3 * hertz * time)) * Loudness({0.004, seconds / 3}, time, seconds);
    });
}

Clip Metal(double hertz, double seconds) {
    return Clip::From(seconds, [=](double time) {
        const double cycles = hertz * time;
        // None of these ratios is a whole number, so the partials clash as in struck metal instead
        // of blending into one note.
        const double clang = 0.7 * Sine(1.47 * cycles) + 0.5 * Sine(2.09 * cycles) + 0.3 * Sine(3.39 * cycles);
        return 0.5 * (Sine(cycles) + clang * std::exp(-3 * time / seconds)) * Struck(time, seconds);
    });
}

// The square root makes the pitch move fastest at the start. In `Kick`, a quarter of the way
// through, half the slide from 150 to 42 hertz is done and the pitch is about 79.
Clip Blip(Sweep pitch, double seconds) {
    Oscillator wave;
    return Clip::From(seconds,
        [&](double time) { return wave.NextSine(At(pitch, std::sqrt(time / seconds))) * Struck(time, seconds); });
}

Clip Whistle(Sweep pitch, double seconds, Shape shape) {
    Oscillator wave;
    return Clip::From(seconds,
        [&](double time) { return wave.NextSine(At(pitch, time / seconds)) * Loudness(shape, time, seconds); });
}

Clip Motor(Sweep pitch, double seconds, Shape shape) {
    Oscillator rotor;
    Oscillator wobble;
    Filter casing(1.5);
    return Clip::From(seconds, [&](double time) {
        const double hertz = At(pitch, time / seconds);
        // The cut-off follows the pitch at six times its height, so the buzz keeps its colour as
        // the motor speeds up.
        const double buzz = casing.Next(rotor.NextSaw(hertz), 6 * hertz).low;
        // Once in seven turns the loudness swings between 0.5 and 1, which makes the machine
        // uneven.
        return buzz * (0.75 + 0.25 * wobble.NextSine(hertz / 7)) * Loudness(shape, time, seconds);
    });
}

Clip Air(Sweep band, double seconds, Shape shape, uint32_t seed) {
    return SweptNoise(
        Filter(1.6), [](auto outputs) { return outputs.band; }, band, seconds, shape, seed);
}

Clip Rumble(Sweep cutOff, double seconds, Shape shape, uint32_t seed) {
    return SweptNoise(
        Filter(0.7), [](auto outputs) { return outputs.low; }, cutOff, seconds, shape, seed);
}

Clip Crackle(double hertz, double seconds, int snaps, uint32_t seed) {
    Dice dice(seed);
    Clip clip;
    for (int snap = 0; snap < snaps; ++snap) {
        // The power crowds the snaps towards the start: a draw of 0.25 lands at 0.125 of the
        // length.
        const double fraction = std::pow(dice.Between(0, 1), 1.5);
        // Each draw has its own statement because C++ leaves the order of a call's arguments open,
        // and another order would give another clip for the same seed.
        const double band = hertz * dice.Between(0.6, 1.5);
        const double gain = dice.Between(0.4, 1) * (1 - 0.8 * fraction);
        // The shifted seed gives every snap noise of its own.
        clip.Add(fraction * seconds, Air({band, band}, 0.012, {0.0005, 0.011}, seed + snap), gain);
    }
    return clip;
}

Clip Voice(Sweep pitch, Vowel from, Vowel to, double seconds) {
    Oscillator cords;
    Filter soften(0.7);
    Filter throat(4);
    Filter mouth(6);
    return Clip::From(seconds, [&](double time) {
        const double fraction = time / seconds;
        const double hertz = At(pitch, fraction) * (1 + 0.012 * Sine(6 * time));
        const double source = soften.Next(cords.NextSaw(hertz), 3500).low;
        // Throat and mouth filter the same source side by side. One after the other, each would
        // cut away most of what the other lets through.
        const double low = throat.Next(source, At({from.low, to.low}, fraction)).band;
        const double high = mouth.Next(source, At({from.high, to.high}, fraction)).band;
        return 2 * (low + 0.7 * high) * Loudness({0.02, seconds / 3}, time, seconds);
    });
}

Clip Kick() { return Blip({150, 42}, 0.25); }

Clip Brush() { return Air({2600, 1700}, 0.14, {0.002, 0.138}).Add(0, Blip({260, 170}, 0.07), 0.4); }

Clip Shaker() { return Air({7500, 8500}, 0.06, {0.008, 0.05}); }

Clip Clap(uint32_t seed) {
    // The seed chooses both the pitch and the noise, so different seeds sound like different
    // hands.
    const double band = Dice(seed).Between(900, 2100);
    return Air({band, band}, 0.05, {0.001, 0.049}, seed);
}

}  // namespace wm::sound
