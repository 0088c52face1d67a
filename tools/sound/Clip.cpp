/*
 * Mixes, shapes and writes mono sound held as floats, one per sample. The editing methods change
 * the clip in place and return it, so calls chain and their order counts: `Reverb` lengthens the
 * clip, `Trim` shortens it, and `Normalise` belongs after whatever changes the level. `WriteWav`
 * then builds the whole file in memory and writes it at once.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace wm::sound {
namespace {

// Rounds to the nearest sample: 0.005 s is 220.5 samples and gives 221. The time must not be
// negative, as the result is unsigned.
size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

/// Adds the echoes of one wall to `wet`; each echo is a little duller than the last.
void AddComb(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    constexpr float feedback = 0.78f;
    constexpr float brightness = 0.65f;
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t index = 0; index < dry.size(); ++index) {
        // `line` is a ring: this slot holds what was stored `delay` samples ago. It is read before
        // it is overwritten, so `wet` gets echoes only, and not the dry sound.
        float& slot = line[index % delay];
        wet[index] += slot;
        dulled += brightness * (slot - dulled);
        slot = dry[index] + feedback * dulled;
    }
}

/// Smears separate echoes into a wash without colouring them.
void Diffuse(std::vector<float>& samples, size_t delay) {
    constexpr float gain = 0.6f;
    std::vector<float> line(delay);
    for (size_t index = 0; index < samples.size(); ++index) {
        float& slot = line[index % delay];
        // An all-pass filter. A lone sample of 1 comes out as -0.6 at once, 0.64 after `delay`
        // samples and 0.384 after twice that. Both lines need the same `gain`, or some pitches
        // would grow louder than others.
        const float stored = samples[index] + gain * slot;
        samples[index] = slot - gain * stored;
        slot = stored;
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

}  // namespace

Clip::Clip(double seconds) : samples_(SampleCount(seconds)) {}

Clip& Clip::Add(double start, const Clip& other, double gain) {
    const size_t offset = SampleCount(start);
    samples_.resize(std::max(samples_.size(), offset + other.samples_.size()));
    for (size_t index = 0; index < other.samples_.size(); ++index) {
        samples_[offset + index] += static_cast<float>(gain) * other.samples_[index];
    }
    return *this;
}

Clip& Clip::Reverb(double amount) {
    constexpr double tailSeconds = 1.2;
    // Prime lengths keep the echoes from piling up on one another.
    constexpr size_t combDelays[] = {1201, 1361, 1523, 1699};
    constexpr size_t diffuserDelays[] = {431, 173};

    // The silence must be there before the combs run, since they write no further than the dry
    // sound reaches.
    samples_.resize(samples_.size() + SampleCount(tailSeconds));
    Clip room;
    room.samples_.resize(samples_.size());
    for (size_t delay : combDelays) {
        AddComb(samples_, delay, room.samples_);
    }
    for (size_t delay : diffuserDelays) {
        Diffuse(room.samples_, delay);
    }
    // Dividing by the number of combs keeps the level much the same if one is added.
    return Add(0, room, amount / std::size(combDelays));
}

Clip& Clip::Loop(double seconds) {
    const size_t length = SampleCount(seconds);
    // With a length of 100, sample 250 lands on 50. Reads stay at or beyond `length` and writes
    // below it, so nothing is folded twice.
    for (size_t index = length; index < samples_.size(); ++index) {
        samples_[index % length] += samples_[index];
    }
    samples_.resize(length);
    return *this;
}

Clip& Clip::Trim() {
    const float audible = Peak() * 0.002f;
    while (!samples_.empty() && std::abs(samples_.back()) < audible) {
        samples_.pop_back();
    }
    const size_t fade = std::min(samples_.size(), SampleCount(0.005));
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        // The last sample is multiplied by 0, and those before it by steadily more.
        samples_[samples_.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
    return *this;
}

Clip& Clip::Normalise(double peak) {
    const float gain = static_cast<float>(peak) / Peak();
    for (float& sample : samples_) {
        sample *= gain;
    }
    return *this;
}

float Clip::Peak() const {
    // Not zero, so that `Normalise` can divide by it: a silent clip stays silent.
    float peak = 1e-9f;
    for (float sample : samples_) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Clip::WriteWav(const std::string& path) const {
    constexpr uint32_t bytesPerSample = 2;
    constexpr uint32_t formatSize = 16;
    // Four bytes of `WAVE`, 24 of the format chunk and 8 that open the data chunk.
    constexpr uint32_t headerSizeAfterRiff = 36;
    constexpr uint32_t pcm = 1;
    constexpr uint32_t channels = 1;
    const uint32_t dataSize = static_cast<uint32_t>(samples_.size()) * bytesPerSample;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, headerSizeAfterRiff + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatSize, 4);
    AppendLittleEndian(bytes, pcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * bytesPerSample, 4);
    AppendLittleEndian(bytes, bytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (float sample : samples_) {
        // The low two bytes of a negative number are its 16-bit form. Nothing is clamped, so
        // samples must lie between -1 and 1.
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), bytesPerSample);
    }

    std::ofstream file(path, std::ios::binary);
    // Flushing brings out errors that buffering would hide until the file is closed.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace wm::sound
