#pragma once

#include <optional>

namespace wm {

struct DrawRange {
    float low, high;
    bool operator==(const DrawRange&) const = default;
};

struct QualityRanges {
    DrawRange design, technology, errors;
};

/// What a prototype's three factors are drawn from, for ratings of 3 to 10.
std::optional<QualityRanges> QualityRangesFor(int rating);
/// What the staff's contribution is drawn from, for 1 to 21 employees.
std::optional<DrawRange> ContributionRangeFor(int employees);

}  // namespace wm
