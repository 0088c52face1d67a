/*
 * Opens the accessory tab asked for, reports it to the workshop's guide and ticks tabs from the
 * pickers' itemSelected.
 */
#include "design/accessories/ShopManager.h"

#include "core/sound/SoundManager.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "design/workshop/TabStrip.h"
#include "platform/scene/Node.h"

namespace wm {

void ShopManager::OnShown() {
    // Goes through Select, so showing the step also plays the click and tells the guide.
    Wheels();
    ItemSelectedNotificationOn();
}

void ShopManager::Select(BikePartGroup group) {
    SoundManager::PlaySound(Sound::ButtonClick);
    OpenTab(toggles, shopPanels, TabOf(group));
    OpenCloseNewBikePanel::Instance->GuideTabOpened(group);
}

void ShopManager::ItemSelectedNotificationOn() {
    for (BikePartGroup group : allGroups) {
        chosenMarks.at(TabOf(group))->SetVisible(AccessoryPicker::Of(group).itemSelected == 1);
    }
}

}  // namespace wm
