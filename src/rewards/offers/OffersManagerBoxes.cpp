// What a box holds, and how it is bought.
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/boxes/TierShop.h"
#include "rewards/offers/FreeBackpackTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/BoxViews.h"
#include "rewards/services/NotificationManager.h"

namespace wm {
namespace {

// Turns a box kind into card counts and a box into granted part cards. Opening a preview rolls the
// counts into members shared by all boxes, and buying then spends exactly those counts once the
// price in hearts is taken. The free box skips the preview and sets the counts itself. Both ways
// end in the reveal, which draws until the counts are zero, then book their coins and hearts. Part
// cards come from one tier at a time: a group with something left is picked, and its first unowned
// item is granted.
constexpr int freeBoxMinutes = 240;

}  // namespace

void OffersManager::OnBuyBackpack(int kind) {
    // A preview rolls its counts into the members that ResetBox clears when a reveal closes, so
    // one opened meanwhile would lose its rocket cards.
    if (openKind_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    Shop_BackpeckPanel_On(kind);
}

void OffersManager::Shop_BackpeckPanel_On(int kind) {
    const BuyBackpackItems& box = buyBackpackItems.at(kind);
    BoxPreview& preview = InstantiateSmallClaimRewardPanel();
    preview.countdown->Hide();
    preview.picture->SetPicture(box.Icon);
    preview.coinsPicture->SetPicture(box.CoinsIcon);
    preview.coins->SetText(box.RewardAmount);
    preview.buyButton->onTap.Add([this, kind] { BuyBackpack(kind); });
    if (kind == freeBoxKind) {
        preview.title->SetText("Free E-Backpack");
        preview.price->SetText("Free");
    } else {
        preview.title->SetText(Phrase(BoxKindOf(kind).title));
        preview.price->SetText(std::to_string(box.PriceForOpenNow));
    }
    // The contents are rolled as the preview opens and not at the purchase, so opening the same
    // box again rolls afresh.
    DrawContents(kind, preview);
    SmallClaimRewardPanelOn();
}

void OffersManager::DrawContents(int kind, BoxPreview& preview) {
    const BoxKind& box = BoxKindOf(kind);
    for (Rarity rarity : rarities) {
        const auto index = static_cast<std::size_t>(rarity);
        const Tier tier = TierOf(rarity);
        // With the threshold at its initial 10, a roll of 9 is lucky and a roll of 10 is not.
        const bool isLucky = percentRoll.Draw(Rng()) < tier.luckThreshold;
        // Must come before the count is drawn: `tier` holds references, so the groupCount read
        // below is the one refreshed here.
        PickGroup(rarity);
        tier.cards = DrawPartCardCount(box.partCards[index], tier.groupCount, isLucky, Rng());
        // A tier with nothing left to give shows the label of a default range instead of the box's
        // own.
        preview.partCounts[index]->SetText((tier.groupCount > 0 ? box.partCards[index] : CountRange{}).Label());
    }

    ReloadRocketData();
    isRocketCardAvailible = Record().isRocketCompanyName;
    // Set to 0 explicitly, because a preview that was closed without buying leaves its roll
    // behind.
    rocketCardAmount = isRocketCardAvailible ? box.rocketCards.Draw(Rng()) : 0;
    if (isRocketCardAvailible) preview.rocketCount->SetText(box.rocketCards.Label());
}

BoxPreview& OffersManager::InstantiateSmallClaimRewardPanel() {
    smallRewardUI_Parent->DestroyChildren();
    preview_ = &Make<BoxPreview>();
    // Added at scale 0, so the panel stays unseen until SmallClaimRewardPanelOn grows it.
    smallRewardUI_Parent->Add(BoxPreviewPanel(*preview_).Scaled(0));
    return *preview_;
}

void OffersManager::SmallClaimRewardPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    // The delay runs on the preview itself, so closing the panel within these 0.3 seconds cancels
    // it. Otherwise the callback would use a preview_ that is already null.
    preview_->After(0.3f, [this] {
        SoundManager::PlaySound(Sound::BikePartsOn);
        preview_->closeButton->onTap.Add([this] { SmallClaimRewardPanelOff(); });
        preview_->GetNode().ScaleTo(1, 0.2f).With(Ease::OutBack);
        smallClaimRewardPanel_Shadow->Show();
    });
}

void OffersManager::SmallClaimRewardPanelOff() {
    SoundManager::PlaySound(Sound::MessageOff);
    smallClaimRewardPanel_Shadow->Hide();
    if (!preview_) return;
    Node& panel = preview_->GetNode();
    panel.ScaleTo(0, 0.2f);
    // Stops a pending opening, and has to come before After, which starts the delayed destruction
    // on the same component.
    preview_->StopAllRoutines();
    preview_->After(0.3f, [&panel] { panel.Destroy(); });
    // Null means that no preview is open, which CollectFreeBackpack checks; the shrinking panel
    // lives on through the captured node.
    preview_ = nullptr;
}

void OffersManager::BuyBackpack(int kind) {
    if (openKind_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageTextChange);
    priceForOpenNow = buyBackpackItems.at(kind).PriceForOpenNow;
    const auto price = static_cast<float>(priceForOpenNow);
    // Checked before anything changes, so a refusal leaves the preview open and its rolled counts
    // intact.
    if (!Game::Instance->HasEnoughHearts(price)) {
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    }
    // Set before the reveal opens, which reads it to leave the slots alone, to choose the picture
    // and to draw from the bought gold range.
    isBuyBackpack = true;
    Record().heartAmount -= price;
    SmallClaimRewardPanelOff();
    // Draws the gold and grants the cards at once, so it has to run before the booking below.
    BigRewardPanelOn(kind, kind);
    // Saves the hearts with the box's gold and cards.
    BookWithBox(&OffersManager::isBuyBackpackCollected);
}

void OffersManager::CollectFreeBackpack() {
    // An open preview blocks the free box too, since both keep their counts in the same members.
    if (openKind_ || preview_) return;
    isBuyFreeBackpack = true;
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageTextChange);

    // One part card, of the lowest tier that has something left; never a legendary one.
    int partCards = 1;
    for (Rarity rarity : {Rarity::Casual, Rarity::Rare, Rarity::Epic}) {
        PickGroup(rarity);
        const Tier tier = TierOf(rarity);
        // The first tier with a group takes the card and leaves 0 for the rest: with casual empty
        // and rare not, the counts become 0, 1, 0. If all three are empty, the box has no part
        // card.
        tier.cards = tier.groupCount > 0 ? std::exchange(partCards, 0) : 0;
    }
    // Cleared because a dismissed preview may have left legendary cards counted.
    legendCardAmount = 0;
    heartCardAmount = 1;
    ReloadRocketData();
    rocketCardAmount = Record().isRocketCompanyName ? 1 : 0;

    // Called directly, because BigRewardPanelOn would zero the heart card just set and empty a
    // slot.
    OpenReveal(freeBoxKind, freeBoxKind, buyBackpackItems.at(freeBoxKind).Icon);
    // The box's wait is stamped with its goods: the close stamps it again as the wait begins to show.
    BookWithBox(&OffersManager::isFreeBackpackCoinsCollected);
    BookWithBox(&OffersManager::isFreeBackpackHeartsCollected);
    freeBackpackTimer->LastTimeFreeBackpackChange.SetToNow();
    pushNotification->SendNotification_Backpack_Free(freeBoxMinutes);
}

void OffersManager::ResetBox() {
    // Each box starts with one gold card, and tapIndex 1 means that its summary is still to come.
    goldCardAmount = tapIndex = 1;
    heartCardAmount = rocketCardAmount = xNumber = 0;
    isRocketCardAvailible = false;
    // Part card counts need no reset, as DrawAll has run them down to zero. A groupCount of 0
    // makes GrantPartCard pick afresh.
    for (Rarity rarity : rarities) TierOf(rarity).groupCount = TierOf(rarity).pick = 0;
}

// Gives references into the manager, so writing through even a const Tier changes the real
// members. The rows must stand in the numeric order of Rarity, which indexes them.
OffersManager::Tier OffersManager::TierOf(Rarity rarity) {
    const Tier tiers[] = {
        {casualArrayItems, availibleCasualArrayAmount, casual_Index, casualCardAmount, casualChanceIndex},
        {rareArrayItems, availibleRareArrayAmount, rare_Index, rareCardAmount, rareChanceIndex},
        {epicArrayItems, availibleEpicArrayAmount, epic_Index, epicCardAmount, epicChanceIndex},
        {legendArrayItems, availibleLegendArrayAmount, legend_Index, legendCardAmount, legendChanceIndex},
    };
    return tiers[static_cast<int>(rarity)];
}

void OffersManager::PickGroup(Rarity rarity) {
    const Tier tier = TierOf(rarity);
    tier.groups = AvailableGroups(rarity);
    tier.groupCount = static_cast<int>(tier.groups.size());
    // With no group left the pick keeps its old value, so it means something only while it is
    // below groupCount.
    if (tier.groupCount > 0) tier.pick = Rng().Range(0, tier.groupCount);
}

void OffersManager::GrantPartCard(Rarity rarity) {
    const Tier tier = TierOf(rarity);
    // The cards of a tier stay with one group for as long as it has something to give.
    if (tier.pick >= tier.groupCount || !FirstUnowned(rarity, tier.groups[tier.pick])) PickGroup(rarity);
    // The tier has run out. The card is dropped without a trace on screen, since DrawCard has
    // already counted it and the reveal counts only the cards in drawn_.
    if (tier.groupCount == 0) return;

    const PrizeGroup group = tier.groups[tier.pick];
    const int item = *FirstUnowned(rarity, group);
    if (group == PrizeGroup::Technology) {
        TierShop& shop = TierShop::Of(rarity);
        ShowCard(SortOf(rarity), {shop.shopItemsList.at(item).image, shop.shopItemsList.at(item).name});
        shop.Grant(item);
        // ShowCard has just appended this card, so back() is the one whose tap makes the
        // announcement.
        drawn_.back().announce = [&shop, item] { shop.Announce(item); };
    } else {
        ShowCard(SortOf(rarity), AccessoryFace(group, item));
        GrantAccessory(group, item);
    }
}

}  // namespace wm
