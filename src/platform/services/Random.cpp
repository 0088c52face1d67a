/*
 * Draws every number from one 64-bit state that Next moves on, so an added or dropped draw shifts
 * all later ones.
 */
#include "platform/services/Random.h"

namespace wm {

int Random::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Taken in 64 bits because the difference can overflow an int. Range(-2, 3) has a span of 5
    // and gives -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return static_cast<float>(low + (static_cast<double>(high) - low) * Value());
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr int floatBits = 24;
    constexpr float largest = (1 << floatBits) - 1;
    return static_cast<float>(Next() >> (64 - floatBits)) / largest;
}

// The SplitMix64 sequence.
std::uint64_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace wm
