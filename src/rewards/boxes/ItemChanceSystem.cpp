/*
 * Shows the waiting boxes as cards in their slots and plays the arrival of a new one. Preferences
 * hold the kind in each slot, and the cards are rebuilt from them. Each new card is built by
 * AddCard from `kind_`, so that field has to be set before any of the Instantiate methods runs. A
 * separate part turns the items' chances into running sums for a weighted draw.
 */
#include "rewards/boxes/ItemChanceSystem.h"

#include "core/effects/vfxController.h"
#include "core/sound/SoundManager.h"
#include "office/hub/UIManager.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/ui/ScrollView.h"
#include "rewards/boxes/SlotKeys.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/BoxViews.h"

namespace wm {

CardEnumIndex* CardEnumIndex::In(const Node& slot) {
    // The background is child 0, so a card can only be child 1.
    return slot.ChildCount() > 1 ? slot.Child(1).Carried<CardEnumIndex>() : nullptr;
}

void ItemChanceSystem::CheckForavailibleBackpacks() {
    // Hidden first, because each filled slot shows the row again; with no box saved it stays
    // hidden.
    slotRow->Hide();
    for (int slot = 0; slot < boxSlotCount; ++slot) {
        if (const CardEnumIndex* card = CardEnumIndex::In(*cardSlotsParent[slot])) card->GetNode().Destroy();
        const int kind = intBPSlots[slot] = Prefs().GetInt(slot_key::Kind(slot), emptySlot);
        // The empty mark, 4, lies just past the sold kinds and so makes no card.
        if (kind >= 0 && kind < soldBoxKinds) FillInAvailibleBPSlotsAfterCheck(kind, slot);
    }
}

void ItemChanceSystem::FillInAvailibleBPSlotsAfterCheck(int kind, int slot) {
    kind_ = kind;
    InstantiateCardsOnSlot(slot).GetNode().ScaleTo(1, 0.2f);
}

CardEnumIndex& ItemChanceSystem::InstantiateCardsOnSlot(int slot) {
    slotRow->Show();
    return AddCard(*cardSlotsParent.at(slot));
}

CardEnumIndex& ItemChanceSystem::InstantiatePiece() { return AddCard(*claimRewardPanelParent); }

CardEnumIndex& ItemChanceSystem::AddCard(Node& parent) {
    // The tutorial box, 5, has no row in the kinds table, where BoxKindOf would throw, so its
    // picture, name and time are chosen apart.
    const bool isTutorial = kind_ == CardEnumIndex::tutorialBox;
    const std::string picture = isTutorial ? tutIcon : chanceItems.at(kind_).Icon;
    const Phrase name(isTutorial ? "Ordinary" : BoxKindOf(kind_).slotName);
    const std::string time = isTutorial ? "5sec" : OffersManager::Instance->mainPanelItems.at(kind_).TimeLeft;

    auto& card = Make<CardEnumIndex>();
    card.cardIndex = kind_;
    // Starts at scale 0, so a card stays unseen until the caller scales it up.
    parent.Add(SlotCard(card, picture, name, time).Scaled(0));
    return card;
}

void ItemChanceSystem::DrawPiece(int kind, int slot) {
    PutIntoSlot(kind, slot);
    Prefs().SetInt(slot_key::Kind(slot), kind);
    Prefs().Save();
}

void ItemChanceSystem::DrawTutPiece(int slot) {
    Prefs().SetInt(slot_key::tutorialBox, 1);
    Prefs().Save();
    PutIntoSlot(CardEnumIndex::tutorialBox, slot);
    if (scrollIndex == 0) {
        After(2, [this] {
            UIManager::Instance->AllButtonsInterectableOff();
            handPointTut->Show();
        });
    }
    // The slot is looked up again when the delay is over, since its card may have gone by then.
    After(3, [this] {
        if (const CardEnumIndex* card = CardEnumIndex::In(*cardSlotsParent[0])) card->tutorialMarker->Show();
    });
}

void ItemChanceSystem::PutIntoSlot(int kind, int slot) {
    vfxController::Instance->FxCardsConfetti();
    // Only on page 0 does a copy of the card fly in, and only there is a card already in the slot
    // replaced.
    const bool flies = scrollIndex == 0;
    if (const CardEnumIndex* occupant = CardEnumIndex::In(*cardSlotsParent.at(slot))) {
        if (!flies) return;
        occupant->GetNode().Destroy();
    }
    kind_ = kind;
    Node& card = InstantiateCardsOnSlot(slot).GetNode();
    card.ScaleTo(1, 0.2f).Delay(0.3f);
    // The pin effect goes to the flying copy if there is one, otherwise to the card in the slot.
    const Vec2 pin = (flies ? FlyIn() : card).ToCanvas();
    vfxController::Instance->FxPinOnBackpack(pin.x, pin.y);
}

Node& ItemChanceSystem::FlyIn() {
    CardEnumIndex& piece = InstantiatePiece();
    Node& card = piece.GetNode();
    card.ScaleTo(1, 0.2f).Delay(0.3f);
    piece.CallLater("remove", 3, [&card] { card.Destroy(); });

    Node& holder = *claimRewardPanelParent;
    // The holder moves, not the card: in at 0.5 s, off to the side at 2 s, and back to its
    // starting place from 3 s, when the card is removed, ready for the next box.
    holder.MoveYTo(0, 0.5f).Delay(0.5f);
    holder.MoveXTo(1600, 0.5f).Delay(2).OnStart([] { SoundManager::PlaySound(Sound::MessageOff); });
    holder.MoveYTo(200, 0.8f).Delay(3);
    holder.MoveXTo(0, 0.5f).Delay(3);
    return card;
}

void ItemChanceSystem::GetScrollIndex() {
    scrollIndex = PagedScrollList::index;
    // A visible hand means that DrawTutPiece has switched the buttons off, so turning the page
    // switches them on again.
    if (handPointTut->IsVisible()) {
        UIManager::Instance->AllButtonsInterectableOn();
        handPointTut->Hide();
    }
    if (scrollIndex == 1) claimRewardPanelParent->DestroyChildren();
}

void ItemChanceSystem::CalculateWeightsAndIndices() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    int index = 0;
    for (ChanceItems& item : chanceItems) {
        item.Index = index++;
        // Each weight is the sum so far: chances 100, 100 and 50 give 100, 200 and 250.
        item._weight = accumulatedWeight += item.Chance;
        if (item.Chance > 0) nonZeroChancesIndices.push_back(item.Index);
    }
}

// Needs CalculateWeightsAndIndices first. With sums 100, 200 and 250, a roll of 150 passes the
// first item and stops at the second, so an item's share of the draws follows its chance.
int ItemChanceSystem::GetRandomPieceIndex() const {
    const double roll = Rng().Value() * accumulatedWeight;
    for (const ChanceItems& item : chanceItems) {
        if (roll <= item._weight) return item.Index;
    }
    return 0;
}

}  // namespace wm
