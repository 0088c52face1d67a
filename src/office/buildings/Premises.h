#pragma once

#include <array>

namespace wm {

struct SaveData;

/// A building or a store. Each kind is bought in the order of its table.
struct Premises {
    const char* name;
    const char* titleKey;
    const char* aboutKey;
    float coins;
    float hearts;
    bool SaveData::*isOwned;
};

struct Building : Premises {
    const char* offerKey;
    float rent;
    /// The progress level that owning it stands for.
    int level;
};

/// The office upgrade and the mini, mega and giga factory.
extern const std::array<Building, 4> buildings;
/// The small and the big store.
extern const std::array<Premises, 2> stores;

/// How long the price of any premises takes to count down.
inline constexpr float premisesChargeSeconds = 4;

/// Makes the building the company's, with its level and its rent. Charges and saves nothing.
void MoveInto(const Building& building);

}  // namespace wm
