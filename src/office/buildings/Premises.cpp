/*
 * Lists what the company can buy and records a building as bought. The order of `buildings`
 * matters beyond this table: an index into it also picks the charge flag, the celebration and,
 * plus one, the scene.
 */
#include "office/buildings/Premises.h"

#include "core/record/SaveDataFamilies.h"

namespace wm {

const std::array<Building, 4> buildings{{
    {{"office", "Premises_Office", "Premises_OfficeAbout", 25'000'000, 250, &SaveData::isOfficeUpdate},
        "UpdateOfficeText", 100'000, 3},
    {{"mini", "Premises_Mini", "Premises_MiniAbout", 50'000'000, 500, &SaveData::isMiniFactory},
        "UpdateMiniFactoryText", 200'000, 4},
    {{"mega", "Premises_Mega", "Premises_MegaAbout", 100'000'000, 1'000, &SaveData::isMegaFactory},
        "UpdateMegaFactoryText", 400'000, 5},
    {{"giga", "Premises_Giga", "Premises_GigaAbout", 500'000'000, 5'000, &SaveData::isGigaFactory},
        "UpdateGigFactoryText", 800'000, 6},
}};

const std::array<Premises, 2> stores{{
    {"small", "Premises_SmallStore", "Premises_SmallStoreAbout", 50'000'000, 500, &SaveData::isSmallStorePurchased},
    {"big", "Premises_BigStore", "Premises_BigStoreAbout", 100'000'000, 1'000, &SaveData::isBigStorePurchased},
}};

void MoveInto(const Building& building) {
    Record().*building.isOwned = true;
    family::isLevel[building.level] = true;
    // The new rent replaces the old: the mini factory after the office makes it 200'000, not
    // 300'000.
    Record().rent = building.rent;
}

}  // namespace wm
