/*
 * Holds the fixed data of the researchable parts and ties each kind to its place in the record.
 * The accessors go through Info, which finds the kind's table, research flags, cost share and, for
 * tiered kinds, the fields for the equipped tier and its name. Changing research or equipment here
 * alters the record in memory; saving is left to the caller.
 */
#include "design/parts/PartCatalogue.h"

#include <fmt/format.h>

#include "core/record/SaveDataFamilies.h"
#include "platform/services/Phrases.h"

namespace wm {
namespace {

// The columns are name key, description key, research coins, research hearts and unit cost. Tier 2
// thus takes 2,500,000 coins and 250 hearts to research, and adds 250 to the cost of a bike. A
// row's position is its tier, which the record stores as a number, so moving rows would change
// what an existing record refers to.
constexpr PartInfo alloys[tierCount] = {
    {"Steel", "Description_Steel", 0, 0, 100},
    {"Aluminium", "Description_Aluminium", 500'000, 50, 150},
    {"Alpha-Magnesium", "Description_Alpha-Magnesium", 2'500'000, 250, 250},
    {"Vibranium", "Description_Vibranium", 5'000'000, 500, 330},
    {"Adamantium", "Description_Adamantium", 10'000'000, 750, 550},
};
// The names are handed to Phrase as keys, whatever language they are written in.
constexpr PartInfo batteries[tierCount] = {
    {"Lithium-ion battery_36V", "Description_36V_Battery", 0, 0, 500},
    {"Lithium-ion battery_48V", "Description_48V_Battery", 500'000, 150, 650},
    {"Графеновая батарея", "Description_Graphen", 2'500'000, 350, 750},
    {"Алюминиево-воздушная батарея", "Description_AluminiumAir_Battery", 5'000'000, 550, 1200},
    {"Ядерная Алмазная Батарея", "Description_Nuclear-Diamond_Battery", 10'000'000, 750, 1750},
};
constexpr PartInfo engines[tierCount] = {
    {"240Вт 4-ступенчатый Мотор", "Description_240W_Engine", 0, 0, 350},
    {"320Вт 5-ступенчатый Мотор", "Description_320W_Engine", 500'000, 150, 450},
    {"750Вт 6-ступенчатый Мотор", "Description_750W_Engine", 2'500'000, 350, 650},
    {"Ионно-Плазменный Мотор", "Description_Ion-Plasma_Motor", 5'000'000, 550, 980},
    {"Антигравитационный Мотор", "Description_Anti-Gravity_Engine", 10'000'000, 750, 1200},
};
// Rows are numbered features, not steps of a ladder, and several can be fitted at once.
constexpr PartInfo features[featureCount] = {
    {"USB Хаб", "Description_USB", 0, 0, 50},
    {"Биометрический замок", "Description_Fingerprint", 1'000'000, 300, 100},
    {"Электрический замок колеса", "Description_ElectricWheelLock", 1'000'000, 300, 200},
    {"Модуль GPS", "Description_GPS", 1'000'000, 300, 300},
};

struct KindInfo {
    const char* name;
    std::span<const PartInfo> parts;
    const FlagFamily* researched;
    float PartCosts::*cost;
    // Stays null for features, which have no equipped tier. EquippedTier and RecordPartName follow
    // these pointers unchecked, so they accept tiered kinds only.
    int SaveData::*equipped = nullptr;
    NullableString SaveData::*nameText = nullptr;
};

const KindInfo& Info(PartKind kind) {
    // Rows must follow the order of PartKind, whose value is the index.
    static const KindInfo kinds[] = {
        {"alloy", alloys, &family::isFrame, &PartCosts::frameTypeCost, &SaveData::frameSelectedIndex,
            &SaveData::frameTextIndex},
        {"battery", batteries, &family::isBattery, &PartCosts::batteryCost, &SaveData::batterySelectedIndex,
            &SaveData::batteryTextIndex},
        {"engine", engines, &family::isEngine, &PartCosts::enginCost, &SaveData::engineSelectedIndex,
            &SaveData::engineTextIndex},
        {"feature", features, &family::isFeatures, &PartCosts::featuresCost},
    };
    return kinds[static_cast<int>(kind)];
}

}  // namespace

std::span<const PartInfo> Parts(PartKind kind) { return Info(kind).parts; }

bool HasPart(PartKind kind, int index) { return index >= 0 && index < std::ssize(Parts(kind)); }

std::string_view KindName(PartKind kind) { return Info(kind).name; }

std::string PartPicture(PartKind kind, int index) { return fmt::format("design/{}-{}", KindName(kind), index); }

CostShare ShareOf(PartKind kind) { return Info(kind).cost; }

// Index 0 counts as researched without its flag being read, for features as well as tiers.
bool IsResearched(PartKind kind, int index) { return index == 0 || (*Info(kind).researched)[index]; }

void SetResearched(PartKind kind, int index) { (*Info(kind).researched)[index] = true; }

int& EquippedTier(PartKind kind) { return Record().*Info(kind).equipped; }

void RecordPartName(PartKind kind, int tier) {
    Record().*Info(kind).nameText = Phrase(Parts(kind)[tier].nameKey).Text();
}

}  // namespace wm
