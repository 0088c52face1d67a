#pragma once

#include <span>
#include <string>
#include <string_view>

#include "design/workshop/UnitCost.h"

namespace wm {

/// What can be researched. The first three come in tiers, of which a bike has one; features are fitted freely.
enum class PartKind { Frame, Battery, Engine, Feature };
inline constexpr PartKind tieredKinds[] = {PartKind::Frame, PartKind::Battery, PartKind::Engine};
inline constexpr int tierCount = 5;
inline constexpr int featureCount = 4;

struct PartInfo {
    const char* nameKey;
    const char* descriptionKey;
    int coins;  ///< The price of its research.
    int hearts;
    int unitCost;
};

/// By tier, or by feature number.
std::span<const PartInfo> Parts(PartKind kind);
bool HasPart(PartKind kind, int index);
/// "alloy", "battery", "engine", "feature": in node and picture names.
std::string_view KindName(PartKind kind);
CostShare ShareOf(PartKind kind);
/// "design/alloy-2", "design/battery-0", "design/engine-4", "design/feature-1": square icons.
std::string PartPicture(PartKind kind, int index);
bool IsResearched(PartKind kind, int index);
void SetResearched(PartKind kind, int index);
/// The record's equipped tier of one of the tiered kinds.
int& EquippedTier(PartKind kind);
/// Stores a tier's name where the bike history will find it.
void RecordPartName(PartKind kind, int tier);

/// The unit cost of a sticker and of a logo, whether the bike has them or not.
inline constexpr int decorationCost = 50;

}  // namespace wm
