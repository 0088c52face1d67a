/*
 * Copies designs between the record's current fields and its history arrays, where one slot number
 * addresses the same model in each array. Writing and restoring walk the same two tables of member
 * pointers, so both directions cover the same fields. A sale is added at `createdBikesIndex`,
 * which is the next free slot as well as the number of models so far. Unsold bikes stay in their
 * slot until they are moved to the fleet, which also updates the record's totals.
 */
#include "sales/history/History.h"

#include <algorithm>

#include "core/record/SaveData.h"
#include "expansion/companies/CompanyRules.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Phrases.h"

namespace wm {
namespace {

/// A member of the current design, and the array that keeps it for every model.
template <class Value, class Values>
struct Kept {
    // Pointers to members, not to data: they are applied to a record with `.*`, so one constant
    // table serves any record.
    Value SaveData::*current;
    Values SaveData::*history;
};

// A design number that is missing here is neither saved with a model nor restored. Each pair must
// match, or a part would come back as another.
constexpr Kept<int, NumberHistory> keptNumbers[] = {
    {&SaveData::rankIndex, &SaveData::arrayRank},
    {&SaveData::frameIndex, &SaveData::arrayFrames},
    {&SaveData::batteryIndex, &SaveData::arrayBatterys},
    {&SaveData::engineIndex, &SaveData::arrayEngines},
    {&SaveData::stickerIndex, &SaveData::arrayStickers},
    {&SaveData::fontIndex, &SaveData::arrayFonts},
    {&SaveData::wheelIndex, &SaveData::arrayWheels},
    {&SaveData::forkIndex, &SaveData::arrayForks},
    {&SaveData::handlebarIndex, &SaveData::arrayHandlebars},
    {&SaveData::breakIndex, &SaveData::arrayBreaks},
    {&SaveData::saddleIndex, &SaveData::arraySaddles},
    {&SaveData::gearIndex, &SaveData::arrayGears},
    {&SaveData::crankIndex, &SaveData::arrayCranks},
    {&SaveData::pedalIndex, &SaveData::arrayPedals},
};

constexpr Kept<NullableString, TextHistory> keptTexts[] = {
    {&SaveData::frameColorIndex, &SaveData::arrayFrameColors},
    {&SaveData::batteryColorIndex, &SaveData::arrayBatteryColors},
    {&SaveData::engineColorIndex, &SaveData::arrayEngineColors},
    {&SaveData::stickerColorIndex, &SaveData::arrayStickerColors},
    {&SaveData::fontColorIndex, &SaveData::arrayFontColors},
    {&SaveData::frameTextIndex, &SaveData::arrayFrameText},
    {&SaveData::batteryTextIndex, &SaveData::arrayBatteryText},
    {&SaveData::engineTextIndex, &SaveData::arrayEngineText},
};

// Gives each missing colour the default. It changes the current design itself, so the slot and the
// design on screen agree afterwards.
void FillInColors(SaveData& record, bool isFirstModel, const std::string& defaultColor) {
    // The first model gets the default sticker and font colours even if others are set.
    if (isFirstModel) record.stickerColorIndex = record.fontColorIndex = defaultColor;
    for (NullableString* color : {&record.frameColorIndex, &record.batteryColorIndex, &record.engineColorIndex,
             &record.stickerColorIndex, &record.fontColorIndex}) {
        if (color->IsNullOrEmpty()) *color = defaultColor;
    }
}

/// The first bike is built without a visit to the parts catalogue, which is what names the parts.
void FillInPartNames(SaveData& record, int slot) {
    // These names go into the slot only, and the current design keeps its own. For later models
    // just a null battery or engine name is replaced; an empty one is kept.
    const bool isFirst = slot == 0;
    if (isFirst) record.arrayFrameText[slot] = Phrase("Сталь Cro-Mo").Text();
    if (isFirst || record.batteryTextIndex.IsNull()) {
        record.arrayBatteryText[slot] = Phrase("Lithium-ion battery_36V").Text();
    }
    if (isFirst || record.engineTextIndex.IsNull()) {
        record.arrayEngineText[slot] = Phrase("240Вт 4-ступенчатый Мотор").Text();
    }
}

}  // namespace

bool IsHistorySlot(int slot) { return slot >= 0 && slot < historyLength; }

void WriteModel(SaveData& record, int slot, const ModelSale& sale) {
    if (!IsHistorySlot(slot)) return;
    record.arrayBikeName[slot] = sale.name;
    record.arrayDateText[slot] = sale.date;
    record.arrayPrice[slot] = record.priceIndex;
    // Only whole bikes count as stock: 10 made and 7.4 sold leave 2.6, kept as 2.
    record.arrayUnsoldBikes[slot] = TruncateToInt(sale.made - sale.sold);
    record.arrayBikeMade[slot] = RoundToInt(sale.made);
    record.arrayBikeSold[slot] = RoundToInt(sale.sold);
    record.arrayMoneySpend[slot] = RoundToInt(sale.productionCost);
    record.arrayProfits[slot] = RoundToInt(sale.profit);

    // Colours are filled in before the loops copy them into the slot, part names after them,
    // because the loops would overwrite those names.
    FillInColors(record, slot == 0, sale.defaultColor);
    for (const auto& kept : keptNumbers) (record.*kept.history)[slot] = record.*kept.current;
    for (const auto& kept : keptTexts) (record.*kept.history)[slot] = record.*kept.current;
    FillInPartNames(record, slot);
}

void AddModel(SaveData& record, const ModelSale& sale) {
    // The slot is the count before the increment: with 3 models the new one goes to slot 3 and the
    // count becomes 4. A full history leaves the count alone.
    if (IsHistorySlot(record.createdBikesIndex)) WriteModel(record, record.createdBikesIndex++, sale);
}

void RestoreDesign(SaveData& record, int slot) {
    if (!IsHistorySlot(slot)) return;
    for (const auto& kept : keptNumbers) record.*kept.current = (record.*kept.history)[slot];
    for (const auto& kept : keptTexts) record.*kept.current = (record.*kept.history)[slot];
}

int MoveToFleet(SaveData& record, int slot) {
    // A reference into the array, so the subtraction below changes the slot itself. The caller
    // must pass a slot that exists.
    int& unsold = record.arrayUnsoldBikes.at(slot);
    const int affordable = RoundToInt(company::FleetBikesPaidFor(static_cast<float>(unsold), record.coinsCost));
    // With 10 unsold and coins for 4, this moves 4 and leaves 6. The lower limit of 0 keeps a
    // negative count from taking bikes back out of the fleet.
    const int moved = std::max(std::min(affordable, unsold), 0);
    unsold -= moved;
    record.myFleetAmount = SaturatingAdd(record.myFleetAmount, moved);
    // The total over all models is a float of its own, held at 0 or above whatever the slots add
    // up to.
    record.unSoldBikesAmount = std::max(record.unSoldBikesAmount - static_cast<float>(moved), 0.0f);
    record.newSharingBranches = company::WaitingBranches(record.newSharingBranches, moved);
    return moved;
}

}  // namespace wm
