/*
 * Builds the list of accessories for each bike part group from compact tables of names and price
 * bands. Stock turns one group's row into items: the stock item first, then four grades whose
 * prices and hearts climb evenly through their band. AccessoryCatalogue does this for all groups
 * on its first call and afterwards hands out the same lists. An item's position in its list also
 * names its pictures, so the order of the tables matters beyond the display.
 */
#include "design/accessories/AccessoryCatalogue.h"

#include <fmt/format.h>

#include "core/money/PartCosts.h"
#include "core/record/SaveDataFamilies.h"

namespace wm {
namespace {

// TabOf indexes this table and `ranges` directly, so the rows of both must follow the order of
// BikePartGroup. Nothing checks this: two swapped rows would still compile and would mix up the
// groups' records and costs.
const AccessoryGroup groups[groupCount] = {
    {"wheels", "Design_Wheels", &family::isWheelPurchased, &SaveData::wheelIndex, &PartCosts::wheelsCost},
    {"fork", "Design_Fork", &family::isForkPurchased, &SaveData::forkIndex, &PartCosts::forkCost},
    {"handlebar", "Design_Handlebar", &family::isHandlebarPurchased, &SaveData::handlebarIndex,
        &PartCosts::handlebarCost},
    {"brakes", "Design_Brakes", &family::isBrakePurchased, &SaveData::breakIndex, &PartCosts::breaksCost},
    {"saddle", "Design_Saddle", &family::isSadlesPurchased, &SaveData::saddleIndex, &PartCosts::saddleCost},
    {"gears", "Design_Gears", &family::isGearPurchased, &SaveData::gearIndex, &PartCosts::gearsCost},
    {"crankset", "Design_Crankset", &family::isCranksetPurchased, &SaveData::crankIndex, &PartCosts::cranksetCost},
    {"pedals", "Design_Pedals", &family::isPedalPurchased, &SaveData::pedalIndex, &PartCosts::pedalsCost},
};

/// A group's model names by grade, in the order of their pictures in tools/art/design.
struct Range {
    // In full, unlike the bands below, which count in thousands.
    int stockPrice;
    const char* stock;
    std::vector<const char*> graded[4];
};

// clang-format off
const Range ranges[groupCount] = {
    {60'000, "Trail", {{"City", "Classic", "Mudlark", "Azure", "Timber", "Gecko"},
                       {"Trio", "Comet", "Antler", "Velo 68", "Turbine", "Lotus", "Arachne"},
                       {"Hive", "Vortex", "Storm"}, {"Chrono", "Solaris", "Halo"}}},
    {50'000, "Scout", {{"Swan", "Pike", "Metro", "Gaiter", "Porter", "Bamboo"},
                       {"Aero", "Inverso", "Spiral", "Crown", "Retro", "Truss", "Pivot"},
                       {"Mantis", "Girder", "Nitro"}, {"Piston", "Icarus", "Maglev"}}},
    {40'000, "Riser", {{"Ding", "Picnic", "Stunt", "Fiesta"}, {"Sprint", "Toro", "Nomad", "Gazette", "Chopper"},
                       {"Tempo", "Rally", "Phantom"}, {"Lantern", "Pegasus", "Holo"}}},
    {35'000, "Disco", {{"Drum", "Mini", "Roller", "Clover"}, {"Ember", "Hexa", "Flora", "Buzzsaw", "Cyclone"},
                       {"Astra", "Duo", "Blizzard"}, {"Inferno", "Regal", "Flux"}}},
    {30'000, "Sport", {{"Comfy", "Sofa", "Snub", "Tourer", "Wave", "Heritage"},
                       {"Razor", "Dropper", "Banana", "Candy", "Bench"},
                       {"Racer", "Shark", "Orchid"}, {"Nimbus", "Throne", "Hover"}}},
    {45'000, "Seven", {{"Solo", "Trinity", "Vintage", "Belt", "Ranger", "Flamingo"}, {"Alpine", "Whisper", "Spark"},
                       {"Dolphin", "Prism", "Magnum"}, {"Orrery", "Midas", "Photon"}}},
    {40'000, "Penta", {{"Tripod", "Shield", "Dotty", "Brick", "Amore", "Triple", "Oak", "Nova"},
                       {"Oval", "Swirl", "Dagger", "Bubble", "Wattson"},
                       {"Stealth", "Ninja", "Thunder"}, {"Tinker", "Aztec", "Pulsar"}}},
    {30'000, "Flat", {{"Rolly", "Gator", "Slant", "Cork"}, {"Claw", "Strap", "Clip", "Cactus"},
                      {"Whisk", "Loop", "Neon"}, {"Rocket", "Mercury", "Zero-G"}}},
};
// clang-format on

/// The dearest set must leave the unit cost low enough for the price slider to reach a good margin.
struct PriceBand {
    int firstThousands, lastThousands, firstHearts, lastHearts;
};
// One band for each grade from Casual to Legendary. Each starts above the end of the one before,
// and the first above the highest stock price of 60,000, which keeps a list sorted from cheapest
// to dearest. At the top, 580,000 adds 580 to the unit cost, so eight such items add 4,640.
constexpr PriceBand bands[] = {{70, 150, 0, 5}, {160, 280, 10, 20}, {300, 420, 25, 45}, {440, 580, 50, 100}};

std::vector<Accessory> Stock(BikePartGroup group) {
    std::vector<Accessory> items;
    auto add = [&](const char* name, AccessoryGrade grade, int price, int hearts) {
        // The size before the item is added is its own number. The wheels "Comet" follow one
        // stock, six casual and one rare item, so they are number 8 and use "design/wheels-8". A
        // name inserted in the middle shifts the picture names of all items after it.
        const std::string layer = fmt::format("design/{}-{}", GroupInfo(group).name, items.size());
        const std::string icon = layer + "-icon", wheel = group == BikePartGroup::Wheels ? layer : "";
        // The list is empty only for the stock item, which is therefore the one that starts out as
        // purchased. Both wheel images share one picture, and other groups leave them blank.
        items.push_back({icon, price, hearts, items.empty(), layer, icon, wheel, wheel, name, grade});
    };
    const Range& range = ranges[TabOf(group)];
    add(range.stock, AccessoryGrade::Stock, range.stockPrice, 0);
    for (int grade = 0; grade < 4; ++grade) {
        const PriceBand& band = bands[grade];
        // Each grade needs at least two names, because a single one would make `last` 0 and the
        // division below divide by it.
        const int last = static_cast<int>(range.graded[grade].size()) - 1;
        for (int step = 0; step <= last; ++step) {
            // Multiplying before dividing matters in whole numbers, since step / last alone would
            // be 0 until the final step. For "Comet", step 1 of 6, the price is 160 + 120 * 1 / 6
            // = 180 thousand, and the hearts are 10 + 10 * 1 / 6 = 11, rounded down.
            auto between = [&](int low, int high) { return low + (high - low) * step / last; };
            // The tables leave Stock out, so their index 0 is Casual, whose enum value is 1.
            add(range.graded[grade][step], static_cast<AccessoryGrade>(grade + 1),
                between(band.firstThousands, band.lastThousands) * 1000, between(band.firstHearts, band.lastHearts));
        }
    }
    return items;
}

}  // namespace

const AccessoryGroup& GroupInfo(BikePartGroup group) { return groups[TabOf(group)]; }

const std::vector<Accessory>& AccessoryCatalogue(BikePartGroup group) {
    // Built once and never changed, so the references handed out stay valid while the program
    // runs. What a company has bought since has to be read from its record, not from `isPurchased`
    // here.
    static const auto catalogues = [] {
        std::array<std::vector<Accessory>, groupCount> all;
        for (BikePartGroup each : allGroups) all[TabOf(each)] = Stock(each);
        return all;
    }();
    return catalogues[TabOf(group)];
}

}  // namespace wm
