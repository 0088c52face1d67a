/*
 * Looks the ranges up in fixed tables and answers nullopt for input outside them, so a caller has
 * to test the result before drawing from it.
 */
#include "core/timers/PrototypeRules.h"

#include <algorithm>
#include <iterator>

namespace wm {

std::optional<QualityRanges> QualityRangesFor(int rating) {
    constexpr int lowestOwnRow = 5;
    constexpr QualityRanges byRating[] = {
        {{0.5f, 0.7f}, {0.2f, 0.4f}, {0.7f, 1.0f}},  // 3 to 5
        {{0.6f, 0.8f}, {0.3f, 0.5f}, {0.6f, 0.9f}}, {{0.6f, 0.8f}, {0.3f, 0.6f}, {0.6f, 0.9f}},
        {{0.6f, 0.8f}, {0.4f, 0.7f}, {0.6f, 0.8f}}, {{0.7f, 0.9f}, {0.6f, 0.9f}, {0.4f, 0.6f}},
        {{0.8f, 1.0f}, {0.7f, 1.0f}, {0.3f, 0.5f}},  // 10
    };
    if (rating < 3 || rating > 10) return std::nullopt;
    // Ratings 3 and 4 would give a negative row and are raised to row 0, which 5 reaches by
    // itself; 8 takes row 3.
    return byRating[std::max(rating - lowestOwnRow, 0)];
}

std::optional<DrawRange> ContributionRangeFor(int employees) {
    // In fifths. Every hand adds one at first; in a large team it takes about two.
    constexpr int lowest[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15, 16, 16, 17};
    if (employees < 1 || employees > std::ssize(lowest)) return std::nullopt;
    const auto fifths = static_cast<float>(lowest[employees - 1]);
    // 13 employees find 12 fifths, which gives 2.4 to 2.6.
    return DrawRange{fifths / 5, (fifths + 1) / 5};
}

}  // namespace wm
