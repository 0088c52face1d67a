#pragma once

#include <string>
#include <vector>

namespace wm::sound {

constexpr int sampleRate = 44100;

/// A stretch of mono sound. Recipes lay instruments onto an empty clip, which grows to hold them:
///
///     Clip().Add(0, Bell(Pitch("C6"), 0.4)).Add(0.1, Bell(Pitch("G6"), 0.6)).Reverb(0.2)
class Clip {
public:
    Clip() = default;
    explicit Clip(double seconds);

    /// Fills a clip by calling `sampleAt(time)` once for every sample, in order.
    template <typename Function>
    static Clip From(double seconds, Function sampleAt) {
        Clip clip(seconds);
        for (size_t index = 0; index < clip.samples_.size(); ++index) {
            clip.samples_[index] = static_cast<float>(sampleAt(static_cast<double>(index) / sampleRate));
        }
        return clip;
    }

    Clip& Add(double start, const Clip& other, double gain = 1);

    /// Adds a small bright room, and with it a tail.
    Clip& Reverb(double amount);

    /// Folds whatever rings on past `seconds` back onto the start, so that the clip repeats without a seam.
    Clip& Loop(double seconds);

    /// Drops an inaudible tail and rounds off the last moment, so that a one-shot never ends in a click.
    Clip& Trim();

    Clip& Normalise(double peak);

    /// Writes 16-bit PCM; throws when the file cannot be written.
    void WriteWav(const std::string& path) const;

private:
    float Peak() const;

    std::vector<float> samples_;
};

}  // namespace wm::sound
