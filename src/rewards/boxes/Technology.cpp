/*
 * A prize is a kind and a number, and each question about it is a switch on the kind that reads or
 * writes the save record. Shapes, buildings, stores, stations, fleets and the insurance have cases
 * of their own; the four part kinds fall to the default and go through ResearchOf. The three lists
 * fix what each tier gives, and TierShop uses a position in them as its item index. IsOnOffer,
 * Acquire and Face must therefore agree on what the number means for a kind.
 */
#include "rewards/boxes/Technology.h"

#include "core/record/SaveDataFamilies.h"
#include "design/parts/PartCatalogue.h"
#include "expansion/companies/CompanyRules.h"
#include "office/buildings/Premises.h"
#include "platform/formats/Numbers.h"

namespace wm {
namespace {

using enum Technology::Kind;

constexpr Technology rare[] = {{Shape, 1}, {Alloy, 1}, {Battery, 1}, {Engine, 1}};
// The position is the index that TierShop::Grant takes: index 4 here is {Alloy, 2}. Moving an
// entry changes what an index grants.
constexpr Technology epic[] = {{Shape, 2}, {Shape, 3}, {Shape, 4}, {Shape, 5}, {Alloy, 2}, {Alloy, 3}, {Battery, 2},
    {Battery, 3}, {Engine, 2}, {Engine, 3}, {Feature, 1}, {Feature, 2}};
// Station, Fleet and Insurance leave the number at 0, since none of their cases reads it.
constexpr Technology legend[] = {{Building, 0}, {Store, 0}, {Shape, 6}, {Alloy, 4}, {Shape, 7}, {Building, 1},
    {Battery, 4}, {Building, 2}, {Engine, 4}, {Building, 3}, {Store, 1}, {Feature, 3}, {Station}, {Fleet}, {Insurance}};

PartKind ResearchOf(Technology::Kind kind) {
    constexpr PartKind research[] = {PartKind::Frame, PartKind::Battery, PartKind::Engine, PartKind::Feature};
    // Alloy is 1 in the enum, so the four part kinds give 0 to 3: Engine is 3 and picks
    // research[2]. A Shape would give -1 and a Building 4, both outside the table, so they must be
    // handled before the default case.
    return research[kind - Alloy];
}

CardFace FaceOf(const Premises& premises, const std::string& pictures) {
    return {pictures + premises.name, premises.titleKey};
}

}  // namespace

bool Technology::IsOnOffer() const {
    switch (kind) {
        case Shape: return !family::isFramePurchased[number];
        // isOwned is a pointer to a member of the record: the building says which flag is its own,
        // and the record holds the value.
        case Building: return !(Record().*buildings.at(number).isOwned);
        case Store: return !(Record().*stores.at(number).isOwned);
        case Station: return Record().isChargerCompanyName;
        case Fleet: return Record().isSharingCompanyName;
        case Insurance: return !Record().isBadNewsRealMoneyInsurancePurchased;
        default: return !IsResearched(ResearchOf(kind), number);
    }
}

void Technology::Acquire() const {
    SaveData& record = Record();
    switch (kind) {
        case Shape: family::isFramePurchased[number] = true; break;
        case Building: MoveInto(buildings.at(number)); break;
        case Store: record.*stores.at(number).isOwned = true; break;
        case Station:
            ++record.allStationsAmount;
            ++record.newChargerStations;
            break;
        case Fleet:
            // This prize can be won again and again, so the total goes through SaturatingAdd
            // instead of a plain sum.
            record.myFleetAmount = SaturatingAdd(record.myFleetAmount, company::bikesPerBranch);
            ++record.newSharingBranches;
            break;
        case Insurance: record.isBadNewsRealMoneyInsurancePurchased = true; break;
        default: SetResearched(ResearchOf(kind), number);
    }
}

CardFace Technology::Face() const {
    switch (kind) {
        case Shape: return {"design/shape-" + std::to_string(number) + "-icon", "Prize_Shape"};
        case Building: return FaceOf(buildings.at(number), "office/building-");
        case Store: return FaceOf(stores.at(number), "rewards/store-");
        case Station: return {"icons/charger", "Prize_Station"};
        case Fleet: return {"rewards/fleet", "Prize_Fleet"};
        case Insurance: return {"icons/shield", "Prize_Insurance"};
        default: return {PartPicture(ResearchOf(kind), number), Parts(ResearchOf(kind))[number].nameKey};
    }
}

std::span<const Technology> TechnologyOf(Rarity tier) {
    constexpr std::span<const Technology> lists[] = {{}, rare, epic, legend};
    // Rarity must number its tiers in the order of this table. The table is local, but the spans
    // in it point to arrays with static storage, so the result stays valid after the return.
    return lists[static_cast<int>(tier)];
}

}  // namespace wm
