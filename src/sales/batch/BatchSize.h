#pragma once

#include <optional>

namespace wm {

struct Partner;
struct SaveData;

/// Whole numbers of bikes: the smallest is at least 1 and the largest at least the smallest.
struct BatchBounds {
    float smallest;
    float largest;
    bool operator==(const BatchBounds&) const = default;
};

/// The batches on offer outside a contract. A company whose last batch outgrew its staff starts near that limit.
BatchBounds FreeBatchBounds(const SaveData& record, float lastBatch);
BatchBounds ContractBatchBounds(const SaveData& record, const Partner& partner);

/// The batch that even the founder alone can build.
inline constexpr int handmadeBatch = 100;
/// The largest batch that this many can build; nothing when there is no limit.
std::optional<int> LargestBatchFor(int staff);

}  // namespace wm
