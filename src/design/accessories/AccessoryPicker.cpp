/*
 * Fills a group's row of cards from the shop's owned items and carries a tapped card through to
 * the bike drawing, the cost share and the record. List entry k and card k are made together, so
 * one position addresses both. A tap runs OnAvatarClick, AvatarSetUpAtStart and then SelectAvatar,
 * which draws the item. The list must hold an entry before anything is selected, since position 0
 * is the fallback.
 */
#include "design/accessories/AccessoryPicker.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/ButtonExtension.h"
#include "design/accessories/AccessoryShop.h"
#include "design/accessories/ComponentOfGroup.h"
#include "design/accessories/ShopManager.h"
#include "design/bike/BikeView.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "design/workshop/UnitCost.h"

namespace wm {

AccessoryPicker& AccessoryPicker::Of(BikePartGroup group) { return ComponentOfGroup<AccessoryPicker, PickerOf>(group); }

AccessoryPicker::AccessoryPicker(BikePartGroup group) : group_(group) {}

void AccessoryPicker::Start() { GetAvailableAvatars(); }

void AccessoryPicker::GetAvailableAvatars() {
    avatarList.clear();
    avatarScrollView->DestroyChildren();
    AccessoryShop& shop = AccessoryShop::Of(group_);
    // The loop below tests the shop's own isPurchased values, so they are brought up to date with
    // the record first.
    shop.UpdateBoolIsPurchased();
    for (const Accessory& item : shop.shopItemsList) {
        if (item.isPurchased) AddAvatar(item);
    }
    SelectAvatar(newSelectedInndex);
}

void AccessoryPicker::AddAvatar(const Accessory& item) {
    // Taken before the push, so it equals the new entry's index: with two entries already there,
    // the third gets 2.
    const int position = static_cast<int>(avatarList.size());
    avatarList.push_back({item.image, UnitCostShare(item.price), item.name, item.image2, item.image3, item.grade});
    Button& card = avatarUITemplate(*avatarScrollView, avatarList.back(), position);
    ButtonExtension::AddEventListner(card, position, [this](int picked) { OnAvatarClick(picked); });
}

void AccessoryPicker::SelectAvatar(int avatarIndex) {
    previousSelectedIndex = std::exchange(newSelectedInndex, Existing(avatarIndex));
    // Cleared before the new card is lit, so tapping the selected card again leaves it
    // highlighted.
    Card(previousSelectedIndex).SetSelected(false);
    Card(newSelectedInndex).SetSelected(true);
    currentAvatar->SetAccessory(group_, EntryAt(avatarIndex).image2);
}

void AccessoryPicker::OnAvatarClick(int avatarIndex) {
    SoundManager::PlaySound(Sound::BikePartsOn);
    AvatarSetUpAtStart(avatarIndex);
    currentAvatar->SnapIn(group_);
}

void AccessoryPicker::AvatarSetUpAtStart(int avatarIndex) {
    const AccessoryGroup& group = GroupInfo(group_);
    SelectAvatar(avatarIndex);
    SetCostShare(group.cost, EntryAt(avatarIndex).price);
    currentAvatarGO->Show();

    ShowPointer(false);
    OpenCloseNewBikePanel& workshop = *OpenCloseNewBikePanel::Instance;
    workshop.GuideItemPicked(group_);
    if (Node* arrow = workshop.ArrowAt(group_)) arrow->Hide();

    // Set before the notification below, which reads it to tick this group's tab.
    itemSelected = 1;
    // Stores the position as SelectAvatar has corrected it, not the raw argument; it counts owned
    // cards, not catalogue items.
    Record().*group.pick = newSelectedInndex;
    ShopManager::Instance->ItemSelectedNotificationOn();
}

void AccessoryPicker::SetDefaultColor() {
    for (int position = 0; position < avatarScrollView->ChildCount(); ++position) Card(position).SetSelected(false);
}

void AccessoryPicker::ShowPointer(bool shown) { Card(0).Find("pointer")->SetVisible(shown); }

const AccessoryPicker::Avatar& AccessoryPicker::EntryAt(int position) const {
    return avatarList.at(Existing(position));
}

int AccessoryPicker::Existing(int position) const {
    // With three entries, 2 stays 2, while 3 and -1 become 0; an empty list also gives 0.
    return position >= 0 && position < std::ssize(avatarList) ? position : 0;
}

Button& AccessoryPicker::Card(int position) const { return static_cast<Button&>(avatarScrollView->Child(position)); }

}  // namespace wm
