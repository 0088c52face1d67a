#pragma once

namespace wm::news {

/// A company whose last batch was no larger than this meets market news seldom, and never bad news.
inline constexpr float smallBatch = 4'500;
/// What is left of a sale that meets bad news with insurance.
inline constexpr float insuredFactor = 0.95f;

/// What market news multiplies a sale's sold copies by.
struct Swing {
    float bad;
    float good;
};

/// The larger the batch, the more it loses to bad news and the less it gains from good.
constexpr Swing SwingFor(float batch) {
    if (batch < 2'000) return {0.5f, 1.4f};
    if (batch < 5'000) return {0.45f, 1.35f};
    if (batch < 10'000) return {0.4f, 1.3f};
    if (batch < 100'000) return {0.35f, 1.25f};
    return {0.3f, 1.2f};
}

}  // namespace wm::news
