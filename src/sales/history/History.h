#pragma once

#include <string>

// The record's history: one slot for each model sold, with its figures and all that is needed to draw it again.
namespace wm {

struct SaveData;

/// What a run adds to the current design to make a slot.
struct ModelSale {
    std::string name;
    std::string date;
    float made = 0;
    float sold = 0;
    float productionCost = 0;
    float profit = 0;
    std::string defaultColor = "FFFFFF";
};

/// Whether the history has a slot of that number.
bool IsHistorySlot(int slot);
/// Replaces a slot with the record's current design. Does nothing for a slot that does not exist.
void WriteModel(SaveData& record, int slot, const ModelSale& sale);
/// Writes the next slot, unless the history is full.
void AddModel(SaveData& record, const ModelSale& sale);
/// Makes a slot's model the record's current design.
void RestoreDesign(SaveData& record, int slot);

/// Moves as many of the model's unsold bikes to the fleet as are affordable, and gives their number. Charges nothing.
int MoveToFleet(SaveData& record, int slot);

}  // namespace wm
