#pragma once

#include <cstdint>

namespace wm {

/// A uniform generator that gives the same numbers for the same seed with any compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int Range(int low, int high);

    /// From `low` to `high`, both included.
    float Range(float low, float high);

    /// From 0 to 1, both included.
    float Value();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[static_cast<unsigned>(Range(0, static_cast<int>(list.size())))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's one generator.
Random& Rng();

}  // namespace wm
