/*
 * Puts a past model back into the record as the current design and dresses the workshop's bike to
 * match. The parts and colours come from the history slot, while the sticker and logo layers are
 * switched by preferences stored per model.
 */
#include "sales/history/DrawMyBike.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/text/BikeName.h"
#include "design/bike/BikeView.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "platform/services/Preferences.h"
#include "sales/history/History.h"

namespace wm {
namespace {

BikeView& WorkshopBike() { return *OpenCloseNewBikePanel::Instance->bike; }

// The model number is appended to the key, so model 3 reads "isStickerActive3". Values other than
// 1 count as off.
bool IsSwitchedOn(const std::string& key, int model) { return Prefs().GetInt(key + std::to_string(model)) == 1; }

}  // namespace

void DrawMyBike::DrawMyBikeForResale(int index) {
    Game::Instance->UpdateUI();
    // Without this check an unknown index would leave the old design in place but still read the
    // name arrays out of range.
    if (!IsHistorySlot(index)) return;
    RestoreDesign(Record(), index);
    BikeName::bikeName = Record().arrayBikeName[index].Text();

    WorkshopBike().SetLook(HistoryLook(index));
    WorkshopBike().LayerOf(Painted::Sticker).SetVisible(IsSwitchedOn("isStickerActive", index));
    FontsSetup(index);
}

void DrawMyBike::FontsSetup(int index) {
    WorkshopBike().LayerOf(Painted::Logo).SetVisible(IsSwitchedOn("isFontActive", index));
}

}  // namespace wm
