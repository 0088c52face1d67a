/*
 * Builds a card for each item and keeps one highlighted, with its large picture shown. A tap on a
 * card reaches the list's own OnShopItemBtnClicked: FrameShop charges the price, Profile only
 * selects, and ItemsTypeShop books the price under the part whose panel is open. The two frame
 * lists then uncover the frame's parts through GoOnWith.
 */
#include "design/lists/ItemList.h"

#include "core/money/Game.h"
#include "core/widgets/ButtonExtension.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "design/workshop/UnitCost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {

void ItemList::Start() {
    AddCards();
    // Needs the cards from AddCards, since selecting highlights a child of the scroll view.
    if (!shopItemsList.empty()) SelectAvatar(0);
}

void ItemList::AddCards() {
    // Existing children count as cards already made: with three cards and four items, only item 3
    // gets one. The scroll view must therefore hold nothing but cards, in item order.
    for (int index = shopScrollView->ChildCount(); index < std::ssize(shopItemsList); ++index) {
        Button& card = itemTemplate(*shopScrollView, shopItemsList[index]);
        card.SetUsable(shopItemsList[index].isPurchased);
        ButtonExtension::AddEventListner(card, index, [this](int tapped) { OnShopItemBtnClicked(tapped); });
    }
}

void ItemList::SelectAvatar(int index) {
    currentAvatarImage->SetPicture(shopItemsList.at(index).image2);
    previousSelectedIndex = std::exchange(newSelectedInndex, index);
    // Going from card 2 to card 0 clears 2 and highlights 0. Choosing 0 again makes both entries
    // 0, and the card stays highlighted.
    for (int card : {previousSelectedIndex, index}) {
        static_cast<Button&>(shopScrollView->Child(card)).SetSelected(card == index);
    }
}

void FrameList::GoOnWith(int frame) {
    if (!currentAvatarImage->IsShown()) OpenCloseNewBikePanel::Instance->FrameScrollToFrameType();
    if (frame >= std::ssize(variants)) return;
    for (const Ref<Node>& part : variants[frame]) part->Show();
}

void FrameList::ShowAvatars(bool shown) {
    for (const Ref<Node>& image : avatarImage) image->SetVisible(shown);
}

void FrameShop::OnShopItemBtnClicked(int index) {
    SetCostShareAndCharge(&PartCosts::frameCost, shopItemsList.at(index).price);
    GoOnWith(index);
}

void Profile::AddAvatar(std::string image, int price, std::string name, std::string image2) {
    shopItemsList.push_back(
        {.image = std::move(image), .price = price, .companyName = std::move(name), .image2 = std::move(image2)});
    AddCards();
}

void Profile::OnAvatarClick(int index) {
    SelectAvatar(index);
    Game::Instance->UpdateUI();
    GoOnWith(index);
    backToFrameSettingButton->Hide();
}

void ItemsTypeShop::OnCreated() {
    // The first list created keeps the role; later ones do not replace it.
    if (!instance) instance = this;
}

void ItemsTypeShop::Start() {
    ItemList::Start();
    itemTypeUIText->SetText(itemDiscription.front());
}

void ItemsTypeShop::OnShopItemBtnClicked(int index) {
    SelectAvatar(index);
    const std::pair<Node*, CostShare> panels[] = {{frameType.Get(), &PartCosts::frameTypeCost},
        {batteryType.Get(), &PartCosts::batteryCost}, {engineType.Get(), &PartCosts::enginCost},
        {stickerType.Get(), &PartCosts::stickersCost}};
    for (const auto& [panel, share] : panels) {
        if (!panel->IsVisible()) continue;
        SetCostShare(share, shopItemsList[index].price);
        // One visible panel takes the price, the first in the order above.
        break;
    }
    ChargeUnitCost();
    if (index < std::ssize(itemDiscription)) itemTypeUIText->SetText(itemDiscription[index]);
}

}  // namespace wm
