/*
 * Builds a group's shop cards, takes payment and passes each newly owned item to the picker.
 * Purchases and free grants meet in Own, which sets the record's flag, refreshes the list's
 * isPurchased values from it and locks the card. buyBtn is shared state: it has to point at the
 * right card before DisableBuyButton runs.
 */
#include "design/accessories/AccessoryShop.h"

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/ButtonExtension.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/accessories/ComponentOfGroup.h"
#include "office/secretary/Dialogues.h"

namespace wm {
namespace {

constexpr float buildDelay = 2;
/// What it takes to start another design.
constexpr float workingCapital = 30'000;

}  // namespace

AccessoryShop& AccessoryShop::Of(BikePartGroup group) { return ComponentOfGroup<AccessoryShop, ShopOf>(group); }

AccessoryShop::AccessoryShop(BikePartGroup group) : shopItemsList(AccessoryCatalogue(group)), group_(group) {}

void AccessoryShop::Start() {
    After(buildDelay, [this] { ItemTemplateSetUp(); });
}

void AccessoryShop::UpdateBoolIsPurchased() {
    const FlagFamily& flags = *GroupInfo(group_).isPurchased;
    // Items outside the family's range have no flag and keep the value they came with.
    for (int item = flags.First(); item <= flags.Last(); ++item) shopItemsList.at(item).isPurchased = flags[item];
}

void AccessoryShop::ItemTemplateSetUp() {
    UpdateBoolIsPurchased();
    for (int index = 0; index < std::ssize(shopItemsList); ++index) {
        buyBtn = &itemTemplate(*shopScrollView, shopItemsList[index], index);
        ButtonExtension::AddEventListner(*buyBtn, index, [this](int item) { OnShopItemBtnClicked(item); });
        if (shopItemsList[index].isPurchased) DisableBuyButton();
    }
}

void AccessoryShop::DisableBuyButton() { buyBtn->SetUsable(false); }

void AccessoryShop::OnShopItemBtnClicked(int itemIndex) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    const ShopItem& item = shopItemsList.at(itemIndex);
    const float price = static_cast<float>(item.price), hearts = static_cast<float>(item.heartPrice);
    // Leaves before anything is owned or deducted when the check fails.
    if (!Game::Instance->CheckFunds(price, hearts)) return;

    Own(itemIndex);
    Record().heartAmount -= hearts;
    Game::Instance->UseCostCoins(price);
    // Checked after the payment; a balance of exactly 30,000 still brings the message.
    if (Record().coinsCost <= workingCapital) {
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_MinimumMoneyAlert");
    }
}

void AccessoryShop::OnShopOfferClicked(int itemIndex) { Own(itemIndex); }

void AccessoryShop::Own(int itemIndex) {
    const FlagFamily& flags = *GroupInfo(group_).isPurchased;
    if (flags.Has(itemIndex)) flags[itemIndex] = true;
    UpdateBoolIsPurchased();
    AccessoryPicker::Of(group_).AddAvatar(shopItemsList.at(itemIndex));

    // A grant can come before the delayed build has made the cards. There is nothing to lock then,
    // and ItemTemplateSetUp later locks the items marked as purchased.
    if (itemIndex >= shopScrollView->ChildCount()) return;
    buyBtn = &static_cast<Button&>(shopScrollView->Child(itemIndex));
    DisableBuyButton();
}

}  // namespace wm
