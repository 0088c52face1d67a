/*
 * Opens the tab of one kind of part and recolours the captions to match. A second component swaps
 * two nodes, at once or after a short delay.
 */
#include "design/research/StartupManager.h"

#include "core/sound/SoundManager.h"
#include "design/workshop/TabStrip.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr Color closedTabInk = Rgb(0x636E72);
constexpr float sectorDelay = 0.3f;

}  // namespace

void StartupManager::Select(PartKind kind) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    // The kind's number serves as the index, so toggles, panels and captions must be stored in the
    // order of PartKind.
    const int open = static_cast<int>(kind);
    OpenTab(toggles, shopPanels, open);
    for (int tab = 0; tab < std::ssize(shopText); ++tab)
        shopText[tab]->SetColor(tab == open ? color::white : closedTabInk);
}

void StartupFromBikeCreate::SectorOn() {
    CallLater("On", sectorDelay, [this] { On(); });
}

void StartupFromBikeCreate::SectorOff() {
    CallLater("Off", sectorDelay, [this] { Off(); });
}

void StartupFromBikeCreate::Switch(bool fromWorkshop) {
    bikeCreatSector->SetVisible(fromWorkshop);
    exitBuuton->SetVisible(!fromWorkshop);
}

}  // namespace wm
