/*
 * Works out which batch sizes the slider offers from the coins, the cost per bike, the staff and,
 * under a contract, the partner's limits. The plain range runs from 1 to 99 percent of the
 * affordable copies, and staff or partner limits then shift its ends.
 */
#include "sales/batch/BatchSize.h"

#include <algorithm>
#include <cmath>

#include "core/record/SaveData.h"
#include "sales/contracts/Partners.h"

namespace wm {
namespace {

struct StaffLimit {
    int upToStaff;
    int largestBatch;
};

constexpr int fullCrewBatch = 100'000;
// The rows must stay in ascending order, since the first that fits wins: 5 staff get 10,000, and
// 20 or more have no limit.
constexpr StaffLimit staffLimits[] = {
    {1, handmadeBatch}, {4, 5'000}, {6, 10'000}, {9, 20'000}, {15, 50'000}, {19, fullCrewBatch}};

/// Before mass production the slider reaches a little past what the founder can build, to make the case for hiring.
constexpr BatchBounds workshopBounds{1, 113};
constexpr BatchBounds pennilessBounds{1, 1};

// A cost below 1 counts as 1, which also avoids dividing by zero.
float AffordableCopies(const SaveData& record) { return record.coinsCost / std::max(record.bikeCost, 1.0f); }

BatchBounds Whole(float smallest, float largest) {
    smallest = std::max(std::nearbyint(smallest), 1.0f);
    return {smallest, std::max(std::nearbyint(largest), smallest)};
}

}  // namespace

std::optional<int> LargestBatchFor(int staff) {
    for (const StaffLimit& limit : staffLimits) {
        if (staff <= limit.upToStaff) return limit.largestBatch;
    }
    return std::nullopt;
}

BatchBounds FreeBatchBounds(const SaveData& record, float lastBatch) {
    if (record.coinsCost <= 0) return pennilessBounds;
    if (!record.isLevel2) return workshopBounds;

    const float affordable = AffordableCopies(record);
    BatchBounds bounds = Whole(affordable / 100, affordable - affordable / 100);

    const std::optional<int> limit = LargestBatchFor(record.employeeQuantity);
    const float wanted = limit ? std::clamp(lastBatch, bounds.smallest, bounds.largest) : bounds.largest;
    const auto threshold = static_cast<float>(limit.value_or(fullCrewBatch));
    // With 5 staff, 20,000 affordable copies and a last batch of 15,000, the limit is 10,000 and
    // the range becomes 9,999 to 19,800.
    if (limit != handmadeBatch && wanted > threshold) bounds.smallest = threshold - 1;
    return bounds;
}

BatchBounds ContractBatchBounds(const SaveData& record, const Partner& partner) {
    if (record.coinsCost <= 0) return pennilessBounds;
    const float affordable = AffordableCopies(record);
    // A partner's minimum that is out of reach gives way to one percent: 300 affordable copies
    // against a minimum of 500 give 3 to 297.
    return Whole(affordable > partner.smallestBatch ? partner.smallestBatch : affordable / 100,
        std::min(partner.largestBatch, affordable - affordable / 100));
}

}  // namespace wm
