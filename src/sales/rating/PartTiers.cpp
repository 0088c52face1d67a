/*
 * Holds the names, bar lengths and review topics of each part's tiers in one constant table and
 * looks them up by part and tier. Numbers outside the table give null, so callers must check the
 * result unless they have checked the numbers themselves.
 */
#include "sales/rating/PartTiers.h"

namespace wm {
namespace {

// Rows follow the order of `BikePart` and columns run from tier 0 to 4. The review topics are
// stems of phrase keys, so a changed spelling here would no longer match its phrases.
constexpr TierFacts facts[ratedPartCount][partTierCount] = {
    {
        {"Steel Alloy", 0.4f, "", "StillFrame"},
        {"Aluminium Alloy", 0.6f, "Aluminium 6061", "AluminiumFrame"},
        {"Alpha-Magnesium Alloy", 0.8f, "Alpha-Magnesium", "AlphaMagnesiumFrame"},
        {"Vibranium Alloy", 0.9f, "Vibranium", "VibraniumFrame"},
        {"Adamantium Alloy", 1, "Adamantium", "AdamantiumFrame"},
    },
    {
        {"36V 7.5Ah Li-ion", 0.5f, "36V 7.5Ah Li-ion Battery", "36vBattery"},
        {"48V 10.5Ah Li-ion", 0.6f, "48V 10.5Ah Li-ion Battery", "48vBattery"},
        {"Graphene Battery", 0.8f, "Graphene Battery", "GraphenBattery"},
        {"Aluminium-air Battery", 0.9f, "Aluminium-\u0410ir Battery", "AluminiumAirBattery"},
        {"Nuclear Diamond Battery", 1, "Nuclear Diamond Battery", "NuclearDiamondBattery"},
    },
    {
        {"240W 4-Gears Motor", 0.4f, "240W 4-Gears Motor", "240wEngine"},
        {"320W 4-Gears Motor", 0.5f, "320W 5-Gears Motor", "320wEngine"},
        {"750W 6-Gears Motor", 0.7f, "750W 6-Gears Motor", "750wEngine"},
        {"Ion-Plasma Motor", 0.9f, "Ion-Plasma Motor", "IonPlasmaEngine"},
        {"Antigravity Engine", 1, "Anti-Gravity Engine", "AntiGravityEngine"},
    },
};

}  // namespace

const TierFacts* FactsOfTier(int part, int tier) {
    const bool exists = part >= 0 && part < ratedPartCount && tier >= 0 && tier < partTierCount;
    // Points into the static table, so the result stays valid and must not be freed. Part 2 with
    // tier 4 is the last entry; part 3 gives null.
    return exists ? &facts[part][tier] : nullptr;
}

}  // namespace wm
