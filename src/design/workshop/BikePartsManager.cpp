/*
 * Switches between the tabs of the part step. Each public method goes through Open, which ends
 * pending turns, plays the click and shows the tab; all but Features then schedule a turn of their
 * list to the recorded choice. That turn must be scheduled after Open, or Open would cancel it.
 */
#include "design/workshop/BikePartsManager.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/parts/TechDescription.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "design/workshop/TabStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace wm {
namespace {

TechDescription& Catalogue() { return *TechDescription::Instance; }
OpenCloseNewBikePanel& Workshop() { return *OpenCloseNewBikePanel::Instance; }

}  // namespace

void BikePartsManager::Frames() {
    Open(frames);
    TurnLater(0.3f, *Catalogue().ShelfOf(PartKind::Frame).list, Record().frameSelectedIndex);
}

void BikePartsManager::Batterys() {
    Open(batteries);
    Workshop().batteryAvatarImage->Show();
    TurnLater(0.3f, *Catalogue().ShelfOf(PartKind::Battery).list, Record().batterySelectedIndex);
}

void BikePartsManager::Engines() {
    Open(engines);
    Workshop().engineAvatarImage->Show();
    TurnLater(0.5f, *Catalogue().ShelfOf(PartKind::Engine).list, Record().engineSelectedIndex);
}

void BikePartsManager::Features() {
    Open(features);
    // There is no list to turn here, so the selection left from an earlier visit is cleared
    // instead.
    for (const Ref<Button>& feature : Catalogue().avatars) feature->SetSelected(false);
}

void BikePartsManager::Stickers() {
    Open(stickers);
    Workshop().stickersAvatarImage->Show();
    TurnLater(0.3f, *Catalogue().stickerList, Record().stickerSelectedIndex);
}

void BikePartsManager::Fonts() {
    Open(fonts);
    Workshop().fontsAvatarImage->Show();
    TurnLater(0.3f, *Catalogue().fontList, Record().fontSelectedIndex);
}

void BikePartsManager::Open(Tab tab) {
    // The last tab's list must not turn any more: it would describe its part on this tab.
    StopAllRoutines();
    SoundManager::PlaySound(Sound::ButtonClick);
    OpenTab(toggleBtns, shopPanels, tab);
    // Relies on the enum's order: features, stickers and fonts slide the panel out, the three
    // tiered tabs do not.
    if (tab >= features) Catalogue().SlidePanelOut();
}

// `page` is read when the delay ends, not now, so it must refer to something lasting, as the
// record's fields do.
void BikePartsManager::TurnLater(float seconds, PagedScrollList& list, const int& page) {
    After(seconds, [&list, &page] { list.GoToPanel(page); });
}

}  // namespace wm
