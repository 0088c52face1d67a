#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class PartCosts;
struct SaveData;
template <class T>
class MemberFamily;

/// The accessory groups in the order of their tabs. A bike carries one item of each.
enum class BikePartGroup { Wheels, Fork, Handlebar, Brakes, Saddle, Gears, Crankset, Pedals };
inline constexpr int groupCount = 8;
inline constexpr std::array<BikePartGroup, groupCount> allGroups = {BikePartGroup::Wheels, BikePartGroup::Fork,
    BikePartGroup::Handlebar, BikePartGroup::Brakes, BikePartGroup::Saddle, BikePartGroup::Gears,
    BikePartGroup::Crankset, BikePartGroup::Pedals};
constexpr int TabOf(BikePartGroup group) { return static_cast<int>(group); }

/// Item 0 of each group is `Stock`: every company owns it.
enum class AccessoryGrade { Stock, Casual, Rare, Epic, Legendary };

struct Accessory {
    std::string image;  ///< A square icon.
    int price = 0;
    int heartPrice = 0;
    bool isPurchased = false;
    std::string image2;  ///< Its layer of the bike drawing.
    std::string image3;  ///< The icon for small cards.
    std::string image4;  ///< Wheels only: the rear wheel...
    std::string image5;  ///< ...and the front one.
    std::string name;    ///< A model name, the same in every language.
    AccessoryGrade grade = AccessoryGrade::Stock;
};

/// Where the record keeps a group, and what the screens call it.
struct AccessoryGroup {
    std::string_view name;  ///< "wheels": in node and picture names.
    const char* captionKey;
    const MemberFamily<bool>* isPurchased;  ///< From item 1.
    int SaveData::*pick;                    ///< A position in the picker's list, not an item number.
    float PartCosts::*cost;
};

const AccessoryGroup& GroupInfo(BikePartGroup group);
/// A group's items from the cheapest to the dearest, as a new company finds them.
const std::vector<Accessory>& AccessoryCatalogue(BikePartGroup group);

/// What an item adds to the unit cost.
constexpr int UnitCostShare(int price) { return price / 1000; }

}  // namespace wm
