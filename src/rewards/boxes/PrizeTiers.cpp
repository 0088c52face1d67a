/*
 * Finds what a part card can still give and grants it. A tier and a group lead to the first item
 * not yet owned, looked up afresh in the shops' purchase marks or the technology list on every
 * call. No result is kept here, so a grant counts from the next lookup on.
 */
#include "rewards/boxes/PrizeTiers.h"

#include <algorithm>

#include "core/record/SaveDataFamilies.h"
#include "design/accessories/AccessoryShop.h"
#include "platform/Portable.h"
#include "rewards/boxes/Technology.h"

namespace wm {
namespace {

// Goes by number, so PrizeGroup and allGroups must keep the same order. Technology has no
// accessory catalogue, and FirstUnowned branches off before reaching this.
BikePartGroup PartGroupOf(PrizeGroup group) { return allGroups.at(static_cast<int>(group)); }

AccessoryGrade GradeOf(Rarity tier) {
    constexpr AccessoryGrade grades[] = {
        AccessoryGrade::Casual, AccessoryGrade::Rare, AccessoryGrade::Epic, AccessoryGrade::Legendary};
    // The grades must stand in the order of Rarity.
    return grades[static_cast<int>(tier)];
}

}  // namespace

bool OwnsAccessory(PrizeGroup group, int item) { return (*GroupInfo(PartGroupOf(group)).isPurchased)[item]; }

void GrantAccessory(PrizeGroup group, int item) {
    AccessoryShop& shop = AccessoryShop::Of(PartGroupOf(group));
    // The grant writes all of the shop's marks into the record, and a shop that was never opened has none yet.
    shop.UpdateBoolIsPurchased();
    shop.OnShopOfferClicked(item);
}

CardFace AccessoryFace(PrizeGroup group, int item) {
    const Accessory& accessory = AccessoryCatalogue(PartGroupOf(group)).at(item);
    return {group == PrizeGroup::Wheel ? accessory.image4 : accessory.image3, accessory.name, "",
        std::string(GroupInfo(PartGroupOf(group)).captionKey)};
}

std::optional<int> FirstUnowned(Rarity tier, PrizeGroup group) {
    if (group == PrizeGroup::Technology) {
        const std::span<const Technology> list = TechnologyOf(tier);
        const auto entry = ranges::find_if(list, &Technology::IsOnOffer);
        // The result is a position within this tier's own list, so it means nothing without the
        // tier.
        return entry != list.end() ? std::optional<int>(entry - list.begin()) : std::nullopt;
    }
    const std::vector<Accessory>& catalogue = AccessoryCatalogue(PartGroupOf(group));
    // Item 0 is owned by everyone and is skipped. If 1 is owned and 2 is of another grade, a
    // fitting unowned 3 is the answer.
    for (int item = 1; item < std::ssize(catalogue); ++item) {
        if (catalogue[item].grade == GradeOf(tier) && !OwnsAccessory(group, item)) return item;
    }
    return std::nullopt;
}

std::vector<PrizeGroup> AvailableGroups(Rarity tier) {
    std::vector<PrizeGroup> groups;
    // Technology must stay the last group, as it ends the loop.
    for (int number = 0; number <= static_cast<int>(PrizeGroup::Technology); ++number) {
        const auto group = static_cast<PrizeGroup>(number);
        if (FirstUnowned(tier, group)) groups.push_back(group);
    }
    return groups;
}

}  // namespace wm
