#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rewards/boxes/CardFace.h"

namespace wm {

/// The tiers of part cards, in the order in which a box reveals them.
enum class Rarity { Casual, Rare, Epic, Legend };
inline constexpr std::array rarities{Rarity::Casual, Rarity::Rare, Rarity::Epic, Rarity::Legend};
constexpr CardSort SortOf(Rarity tier) { return CardSort{static_cast<int>(CardSort::Casual) + static_cast<int>(tier)}; }
constexpr Rarity RarityOf(CardSort part) { return Rarity{static_cast<int>(part) - static_cast<int>(CardSort::Casual)}; }

/// What a part card can be: an item of one of the eight accessory shops, or an entry of its tier's technology list.
enum class PrizeGroup { Wheel, Fork, Handlebar, Brake, Saddle, Gear, Crankset, Pedal, Technology };
inline constexpr int accessoryGroupCount = 8;

bool OwnsAccessory(PrizeGroup group, int item);
/// Gives the item for free, and leaves the saving to the caller.
void GrantAccessory(PrizeGroup group, int item);
CardFace AccessoryFace(PrizeGroup group, int item);

/// The item number, or the technology entry, that the next card of that tier and group grants.
std::optional<int> FirstUnowned(Rarity tier, PrizeGroup group);

/// The groups in which the tier still has something to give, in their fixed order.
std::vector<PrizeGroup> AvailableGroups(Rarity tier);

/// `FirstUnowned` by name. With nothing left an accessory gives 0, the item everyone owns, and a technology -1.
struct PartTierLookups {
    static int casualWheel_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Wheel).value_or(0); }
    static int casualFork_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Fork).value_or(0); }
    static int casualHandlebar_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Handlebar).value_or(0); }
    static int casualBrake_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Brake).value_or(0); }
    static int casualSadle_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Saddle).value_or(0); }
    static int casualGear_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Gear).value_or(0); }
    static int casualCrankset_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Crankset).value_or(0); }
    static int casualPedal_Index() { return FirstUnowned(Rarity::Casual, PrizeGroup::Pedal).value_or(0); }

    static int rareWheel_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Wheel).value_or(0); }
    static int rareFork_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Fork).value_or(0); }
    static int rareHandlebar_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Handlebar).value_or(0); }
    static int rareBrake_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Brake).value_or(0); }
    static int rareSadle_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Saddle).value_or(0); }
    static int rareGear_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Gear).value_or(0); }
    static int rareCrankset_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Crankset).value_or(0); }
    static int rarePedal_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Pedal).value_or(0); }
    static int rareTechno_Index() { return FirstUnowned(Rarity::Rare, PrizeGroup::Technology).value_or(-1); }

    static int epicWheel_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Wheel).value_or(0); }
    static int epicFork_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Fork).value_or(0); }
    static int epicHandlebar_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Handlebar).value_or(0); }
    static int epicBrake_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Brake).value_or(0); }
    static int epicSadle_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Saddle).value_or(0); }
    static int epicGear_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Gear).value_or(0); }
    static int epicCrankset_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Crankset).value_or(0); }
    static int epicPedal_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Pedal).value_or(0); }
    static int epicTechno_Index() { return FirstUnowned(Rarity::Epic, PrizeGroup::Technology).value_or(-1); }

    static int legendWheel_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Wheel).value_or(0); }
    static int legendFork_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Fork).value_or(0); }
    static int legendHandlebar_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Handlebar).value_or(0); }
    static int legendBrake_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Brake).value_or(0); }
    static int legendSadle_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Saddle).value_or(0); }
    static int legendGear_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Gear).value_or(0); }
    static int legendCrankset_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Crankset).value_or(0); }
    static int legendPedal_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Pedal).value_or(0); }
    static int legendTechno_Index() { return FirstUnowned(Rarity::Legend, PrizeGroup::Technology).value_or(-1); }
};

}  // namespace wm
