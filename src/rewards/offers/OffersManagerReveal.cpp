// Opening a box, one tap at a time.
#include <functional>

#include "core/effects/vfxController.h"
#include "core/sound/SoundManager.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/boxes/SlotKeys.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/BoxViews.h"

namespace wm {
namespace {

// Opens a box and leads the player through its cards. All drawing and granting happens as the
// reveal opens: the counts are turned into a list of drawn cards, and the taps only walk along
// that list. A box of three cards takes five taps: three for the cards, one for the summary and
// one to close. The kind of the open box is set from the first step until the close, and other
// boxes can't be bought meanwhile. The close resets the shared counts for the next box and cues
// the coins of a free or bought one.
constexpr float boxRestY = 230;
constexpr float cardRestY = 540;

// Indexed by the number of a CardSort, so the order must follow that enum. The last two sorts
// share one effect.
constexpr void (vfxController::*cardEffects[cardSortCount])() = {&vfxController::FxGoldCard,
    &vfxController::FxHeartCard, &vfxController::FxCasualCard, &vfxController::FxRareCard, &vfxController::FxEpicCard,
    &vfxController::FxLegendCard, &vfxController::FxLegendCard};

}  // namespace

void OffersManager::BigRewardPanelOn(int kind, int slot) {
    // Heart cards come only from the free box, which does not pass through here.
    heartCardAmount = 0;
    // A bought box never lay in a slot, so for it `slot` must not be emptied.
    if (!isBuyBackpack) EmptySlot(slot);
    OpenReveal(kind, slot, isBuyBackpack ? buyBackpackItems.at(kind).Icon : mainPanelItems.at(kind).Icon);
}

void OffersManager::EmptySlot(int slot) {
    Button& button = *backpack_btns.at(slot);
    button.SetUsable(false);
    After(0.3f, [&button] {
        // The child count is looked at when the delay ends, as the button may by then have no
        // second child.
        if (button.ChildCount() > 1) button.Child(1).Destroy();
    });
    Prefs().DeleteKey(slot_key::Kind(slot));
    Prefs().DeleteKey(slot_key::tutorialBox);
    // The price and start keys are not kept per slot. They are deleted only if this slot's timer
    // was the one started, or another slot would lose its running timer.
    if (Prefs().HasKey(slot_key::TimerStarted(slot))) {
        Prefs().DeleteKey(slot_key::price);
        Prefs().DeleteKey(slot_key::started);
        Prefs().DeleteKey(slot_key::TimerStarted(slot));
    }
}

void OffersManager::OpenReveal(int kind, int slot, const std::string& picture) {
    openKind_ = kind;
    DrawAll(kind);
    // Taken from the cards really drawn, not from the counts: a card whose tier had run out is
    // counted but never listed.
    cardsTotal = static_cast<int>(drawn_.size());

    const RevealWidgets& reveal = bigClaimRewardPanel_Parent;
    reveal.boxPicture->SetPicture(picture);
    reveal.cardsLeft->SetText(std::to_string(cardsTotal));
    cardItemsParent->DestroyChildren();
    cardLayoutParent->DestroyChildren();
    PulseCaption("Tap_Tap");

    // The last close may still be holding taps back; ending that pause lets the new box be tapped
    // at once.
    StopRoutine(tapPause_);
    reveal.button->SetUsable(true);
    reveal.button->onTap.Replace([this, kind, slot] { BigRewardPanelOff(kind, slot); });
    // A close that is still shrinking the panel would hide it at its end, and with it the new box.
    reveal.button->CancelTweens();
    reveal.button->SetScale(0);
    reveal.button->Show();
    reveal.button->ScaleTo(1, 0.5f).With(Ease::OutBack);
}

void OffersManager::BigRewardPanelOff(int kind, int /*slot*/) {
    if (!openKind_) return;
    SoundManager::PlaySound(Sound::MessageOff);
    cardItemsParent->DestroyChildren();
    if (shownCards_ < drawn_.size()) {
        const DrawnCard card = drawn_[shownCards_++];
        // Both Instantiate calls below build their card from face_, so it has to be set first.
        face_ = card.face;
        BackpackAnim();
        // Runs after the two cards below exist: they are made at scale 0 within this tap and grow
        // 0.3 seconds later.
        After(0.3f, [this, sort = card.sort] { PresentCard(sort); });
        InstantiateCard(card.sort);
        InstantiateSummaryCard(card.sort);
        if (card.announce) card.announce();
    } else if (tapIndex > 0) {
        ShowSummary();
    } else {
        CloseReveal(kind);
    }
}

// Returns a reference so that DrawCard can count down the member itself. Sorts other than gold,
// heart and rocket are part cards and lead to their tier.
int& OffersManager::CardsLeftOf(CardSort sort) {
    switch (sort) {
        case CardSort::Gold: return goldCardAmount;
        case CardSort::Heart: return heartCardAmount;
        case CardSort::Rocket: return rocketCardAmount;
        default: return TierOf(RarityOf(sort)).cards;
    }
}

std::optional<CardSort> OffersManager::NextCard() {
    // Goes by the numeric order of CardSort and empties one sort before the next: one gold and two
    // rare cards come out as gold, rare, rare, and then nullopt ends DrawAll.
    for (int sort = 0; sort < cardSortCount; ++sort) {
        if (CardsLeftOf(CardSort{sort}) > 0) return CardSort{sort};
    }
    return std::nullopt;
}

void OffersManager::DrawAll(int kind) {
    drawn_.clear();
    // An index into drawn_, so the two have to be reset together.
    shownCards_ = 0;
    while (const std::optional<CardSort> sort = NextCard()) Guarded([&] { DrawCard(*sort, kind); });
}

void OffersManager::DrawCard(CardSort sort, int kind) {
    // Counted first: a card whose grant fails must not be drawn for ever.
    --CardsLeftOf(sort);
    switch (sort) {
        case CardSort::Gold: return DrawGoldCards(kind);
        case CardSort::Heart: return DrawHeartCards(kind);
        case CardSort::Rocket: return DrawRocketCards(kind);
        default: return GrantPartCard(RarityOf(sort));
    }
}

void OffersManager::DrawGoldCards(int kind) {
    // The free box is not a bought one, so it draws from the gift range.
    goldCardSum = (isBuyBackpack ? BoxKindOf(kind).boughtGold : BoxKindOf(kind).giftGold).Draw(Rng());
    const std::string amount = "+" + FormatNumber(static_cast<float>(goldCardSum));
    ShowCard(CardSort::Gold, {mainPanelItems.at(kind).RewardIcon, "", amount});
}

void OffersManager::DrawHeartCards(int kind) {
    heartCardSum = heartCardHearts.Draw(Rng());
    const std::string amount = "+" + FormatNumber(static_cast<float>(heartCardSum));
    ShowCard(CardSort::Heart, {buyBackpackItems.at(kind).HeartsIcon, "", amount});
}

void OffersManager::DrawRocketCards(int kind) {
    xNumber = BoxKindOf(kind).upgradesPerRocketCard.Draw(Rng());
    ShowCard(CardSort::Rocket, {"expansion/rocket-card", rocketCardName, "X" + std::to_string(xNumber)});
    // Added for each card, since xNumber remembers only the last: cards of 3 and 5 add 8 upgrades
    // and leave xNumber at 5.
    AddRocketUpgrades(xNumber);
}

// Puts nothing on screen: it appends to drawn_, and a later tap shows the card.
void OffersManager::ShowCard(CardSort sort, CardFace face) { drawn_.push_back({sort, std::move(face)}); }

Node& OffersManager::InstantiateCard(CardSort sort) {
    // Starts unseen at the height of the box, so that PresentCard can make it rise out of it.
    return cardItemsParent->Add(RevealedCard(sort, face_).At(0, boxRestY).Scaled(0));
}

Node& OffersManager::InstantiateSummaryCard(CardSort sort) {
    Node& card = cardLayoutParent->Add(SummaryCard(sort, face_).Scaled(0));
    // Laid out again after each card, so the arrangement takes in the new one.
    ArrangeSummary(*cardLayoutParent);
    return card;
}

void OffersManager::PresentCard(CardSort sort) {
    for (int index = 0; index < cardItemsParent->ChildCount(); ++index) {
        cardItemsParent->Child(index).ScaleTo(1, 0.6f).Delay(0.2f).With(Ease::OutBack);
        cardItemsParent->Child(index).MoveYTo(cardRestY, 0.4f).Delay(0.2f).With(Ease::OutBack);
    }
    for (int index = 0; index < cardLayoutParent->ChildCount(); ++index) {
        cardLayoutParent->Child(index).ScaleTo(summaryCardScale, 0.3f);
    }
    // Counted down as the card appears, so a box of three reads 3, 2, 1, 0.
    bigClaimRewardPanel_Parent.cardsLeft->SetText(std::to_string(--cardsTotal));
    std::invoke(cardEffects[static_cast<int>(sort)], *vfxController::Instance);
}

void OffersManager::BackpackAnim() {
    struct Pose {
        float delay, seconds;
        Vec2 scale;
        float y;
    };
    // Each pose begins as the one before ends: 0 + 0.2, 0.2 + 0.1, 0.3 + 0.1. The box is back at
    // rest after 0.5 seconds.
    constexpr Pose hop[] = {{0, 0.2f, {1.3f, 0.7f}, 180}, {0.2f, 0.1f, {0.7f, 1.3f}, 310},
        {0.3f, 0.1f, {1.1f, 0.9f}, 200}, {0.4f, 0.1f, {1, 1}, boxRestY}};

    // Covers the card's entry, which ends 1.1 seconds after the tap: 0.3 until PresentCard, 0.2 of
    // delay and 0.6 of growth. An earlier tap would destroy the card in mid-flight.
    IgnoreTapsFor(1.2f);
    Node& box = *bigClaimRewardPanel_Parent.box;
    for (const Pose& pose : hop) {
        box.ScaleTo(pose.scale, pose.seconds).Delay(pose.delay);
        box.MoveYTo(pose.y, pose.seconds).Delay(pose.delay);
    }
}

void OffersManager::ShowSummary() {
    const RevealWidgets& reveal = bigClaimRewardPanel_Parent;
    // Sends the next tap to CloseReveal.
    tapIndex = 0;
    IgnoreTapsFor(1);
    cardLayoutParent->ScaleTo(1, 0.5f).With(Ease::OutBack);
    // Summary cards that need more than one row get room from a smaller, lower box; CloseReveal
    // puts it back.
    if (cardLayoutParent->ChildCount() > summaryColumns) {
        reveal.box->ScaleTo(0.7f, 0.3f);
        reveal.box->MoveYTo(170, 0.2f);
    }
    PulseCaption("Tap_ToContiniue");
    reveal.summaryHint->Show();
}

void OffersManager::CloseReveal(int kind) {
    const RevealWidgets& reveal = bigClaimRewardPanel_Parent;
    IgnoreTapsFor(1);
    reveal.box->MoveYTo(boxRestY, 0.2f);
    reveal.box->ScaleTo(1, 0.2f);
    reveal.summaryHint->Hide();
    StopCaption();
    cardLayoutParent->ScaleTo(0, 0.2f);
    // Hidden only once the shrinking is over, or it would vanish at once.
    reveal.button->ScaleTo(0, 0.3f).Then([&reveal] { reveal.button->Hide(); });

    openKind_.reset();
    // Leaves goldCardSum and heartCardSum as they are and touches neither of the two flags tested
    // below.
    ResetBox();
    if (isBuyFreeBackpack) DeacivateFreeBackpackBtn();
    if (isBuyBackpack) PayBoughtBox(kind);
}

void OffersManager::PayBoughtBox(int kind) {
    // Cleared here, or the next box from a slot would be opened as a bought one.
    isBuyBackpack = false;
    Queue(&OffersManager::isBuyBackpackCollected);
    const auto showPayout = [this, kind](bool isPaying) {
        mainBackpackCoinEffects.at(kind)->SetVisible(isPaying);
        // All the box buttons are shut from 0.3 to 3 seconds after the close, not just the one
        // that was bought.
        for (const Field<Button>& button : mainBackpackBtns) button->SetUsable(!isPaying);
    };
    After(0.3f, [showPayout] { showPayout(true); });
    After(3, [showPayout] { showPayout(false); });
}

/// The game is ending with a box open: what it holds is the player's already, and its coins count no more.
void OffersManager::SettleOpenBox() {
    if (openKind_) CloseReveal(*openKind_);
}

void OffersManager::IgnoreTapsFor(float seconds) {
    Button& panel = *bigClaimRewardPanel_Parent.button;
    panel.SetUsable(false);
    // A new pause replaces the old one, whose end would otherwise let taps through too early.
    StopRoutine(tapPause_);
    tapPause_ = After(seconds, [&panel] { panel.SetUsable(true); });
}

void OffersManager::PulseCaption(const char* key) {
    // Ends the pulse of the previous caption first, so that two never run on the same label.
    StopCaption();
    bigClaimRewardPanel_Parent.caption->SetText(Phrase(key));
    bigClaimRewardPanel_Parent.caption->ScaleTo(1.1f, 1).Delay(1).With(Ease::InOutSine).PingPong();
}

void OffersManager::StopCaption() {
    bigClaimRewardPanel_Parent.caption->CancelTweens();
    // A cancelled pulse can stop anywhere between 1 and 1.1, so the scale is put back by hand.
    bigClaimRewardPanel_Parent.caption->SetScale(1);
}

}  // namespace wm
