#include "core/record/SaveDataLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/record/SaveData.h"
#include "core/record/SaveDataFamilies.h"
#include "design/accessories/AccessoryCatalogue.h"
#include "design/bike/BikeLook.h"
#include "design/parts/PartCatalogue.h"
#include "design/parts/ShopStickersType.h"
#include "expansion/rockets/AvatarSprites.h"
#include "expansion/spaceport/LaunchClients.h"
#include "expansion/spaceport/StarBaseManager.h"
#include "management/calendar/Accounts.h"
#include "office/finance/FinanceRules.h"
#include "office/news/Stories.h"
#include "platform/Portable.h"

namespace wm {
namespace {

/// A member with a range of its own, with the models' history of it where there is one.
struct Limit {
    int SaveData::*member;
    int lowest;
    int highest;
    NumberHistory SaveData::*history = nullptr;
};

constexpr int LastOf(auto& list) { return static_cast<int>(std::size(list)) - 1; }

/// A position in the picker of an accessory group, whose first item has no flag.
Limit PickOf(BikePartGroup group, NumberHistory SaveData::*history) {
    return {GroupInfo(group).pick, 0, GroupInfo(group).isPurchased->Last(), history};
}

/// Choices in a list: one outside it means nothing, and goes back to the first, which every company has.
const std::vector<Limit>& Choices() {
    static const std::vector<Limit> choices = {
        {&SaveData::frameSelectedIndex, 0, tierCount - 1},
        {&SaveData::batterySelectedIndex, 0, tierCount - 1},
        {&SaveData::engineSelectedIndex, 0, tierCount - 1},
        {&SaveData::stickerSelectedIndex, 0, stickerPageCount - 1},
        {&SaveData::fontSelectedIndex, 0, logoFontCount - 1},
        {&SaveData::casualNewsIndex, 0, LastOf(news::neutral)},
        {&SaveData::marketGoodNewsIndex, 0, LastOf(news::investorsBuy)},
        {&SaveData::marketBadNewsIndex, 0, LastOf(news::investorsSell)},
        {&SaveData::marketContractNewsIndex, 0, LastOf(news::contracts)},
        {&SaveData::crisisNewsIndex, 0, LastOf(news::crises)},
        {&SaveData::economyUpNewsIndex, 0, LastOf(news::upturns)},
        {&SaveData::frameIndex, 0, shapeCount - 1, &SaveData::arrayFrames},
        {&SaveData::batteryIndex, 0, shapeCount - 1, &SaveData::arrayBatterys},
        {&SaveData::engineIndex, 0, shapeCount - 1, &SaveData::arrayEngines},
        {&SaveData::stickerIndex, 0, stickerCount, &SaveData::arrayStickers},
        {&SaveData::fontIndex, 0, logoFontCount - 1, &SaveData::arrayFonts},
        PickOf(BikePartGroup::Wheels, &SaveData::arrayWheels),
        PickOf(BikePartGroup::Fork, &SaveData::arrayForks),
        PickOf(BikePartGroup::Handlebar, &SaveData::arrayHandlebars),
        PickOf(BikePartGroup::Brakes, &SaveData::arrayBreaks),
        PickOf(BikePartGroup::Saddle, &SaveData::arraySaddles),
        PickOf(BikePartGroup::Gears, &SaveData::arrayGears),
        PickOf(BikePartGroup::Crankset, &SaveData::arrayCranks),
        PickOf(BikePartGroup::Pedals, &SaveData::arrayPedals),
        {&SaveData::signedContractIndex, 0, LastOf(launchClients)},
        {&SaveData::rocketLaunchIndex, 0, LastOf(RocketPictures().rocketMainIndex)},
        {&SaveData::starBaseIndex, 0, StarBaseManager::siteCount - 1},
    };
    return choices;
}

/// Counts and dates that go only so far: one beyond stops at the nearest end.
const std::vector<Limit>& Ranges() {
    static const std::vector<Limit> ranges = {
        {&SaveData::days, 1, 31},
        // A month the calendar never writes still reaches its rule at the start; the year counts on without end.
        {&SaveData::month, 1, accounts::corruptMonth},
        {&SaveData::year, 1, std::numeric_limits<int>::max()},
        {&SaveData::employeeQuantity, 0, family::isHired.Last() + 1},
        {&SaveData::loanMonthAmount, 0, finance::loanMonths - 1},
        {&SaveData::createdBikesIndex, 0, historyLength},
        {&SaveData::rankIndex, 0, 10, &SaveData::arrayRank},
        {&SaveData::myFleetAmount, 0, mostHeld},
        {&SaveData::passiveIncomeCharger, 0, mostHeld},
        {&SaveData::passiveIncomeSharing, 0, mostHeld},
        {&SaveData::passiveIncomeSkyNet, 0, mostHeld},
        {&SaveData::passiveIncomeTotal, 0, mostHeld},
    };
    return ranges;
}

constexpr Limit counted{nullptr, 0, mostCounted};

/// The models' counts of bikes and their prices; what they cost and earned may be anything.
constexpr std::pair<NumberHistory SaveData::*, int> countedHistories[] = {{&SaveData::arrayPrice, mostCounted},
    {&SaveData::arrayUnsoldBikes, mostHeld}, {&SaveData::arrayBikeMade, mostHeld},
    {&SaveData::arrayBikeSold, mostHeld}};

void Clamp(int& value, const Limit& limit) { value = std::clamp(value, limit.lowest, limit.highest); }

bool HasLimitOfItsOwn(int SaveData::*member) {
    const auto isOf = [member](const Limit& limit) { return limit.member == member; };
    return ranges::any_of(Choices(), isOf) || ranges::any_of(Ranges(), isOf);
}

void Choose(int& value, const Limit& limit) {
    if (value < limit.lowest || value > limit.highest) value = limit.lowest;
}

template <class Keep>
void KeepWithin(SaveData& record, const Limit& limit, Keep keep) {
    keep(record.*limit.member, limit);
    if (limit.history) {
        for (int& entry : record.*limit.history) keep(entry, limit);
    }
}

/// Every int of the record is a count unless it has a limit of its own.
template <class Type>
void KeepWithinCommonLimits(SaveData& record, Type SaveData::*member) {
    if constexpr (std::is_same_v<Type, int>) {
        if (!HasLimitOfItsOwn(member)) Clamp(record.*member, counted);
    } else if constexpr (std::is_same_v<Type, float>) {
        if (!std::isfinite(record.*member)) record.*member = 0;
    }
}

}  // namespace

void KeepWithinLimits(SaveData& record) {
#define MEMBER(type, name, initial, restart) KeepWithinCommonLimits(record, &SaveData::name);
#include "core/record/SaveDataMembers.inc"
#undef MEMBER

    for (const Limit& limit : Choices()) KeepWithin(record, limit, Choose);
    for (const Limit& limit : Ranges()) KeepWithin(record, limit, Clamp);
    for (const auto& [history, highest] : countedHistories) {
        for (int& entry : record.*history) entry = std::clamp(entry, 0, highest);
    }
}

}  // namespace wm
