/*
 * Opens the tab and panel at a part's number; while isLevel1 is unset, choosing a part before
 * Sticker also makes the sticker and logo tabs unusable.
 */
#include "design/colors/ColorToggleManager.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/TabStrip.h"
#include "platform/ui/Button.h"

namespace wm {

void ColorToggleManager::Select(Painted part) {
    SoundManager::PlaySound(Sound::ButtonClick);
    OpenTab(toggleBtns, colorsPanels, static_cast<int>(part));
    if (Record().isLevel1 || part >= Painted::Sticker) return;
    for (Painted closed : {Painted::Sticker, Painted::Logo}) toggleBtns.at(static_cast<int>(closed))->SetUsable(false);
}

}  // namespace wm
