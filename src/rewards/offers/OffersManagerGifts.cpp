// The daily deal, the rocket-card offers and the free box's button.
#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/offers/DailyDealsTimer.h"
#include "rewards/offers/FreeBackpackTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/services/NotificationManager.h"

namespace wm {
namespace {

// Rolls and pays the daily deal and the two rocket offers, and switches the free box's button
// between ready and waiting. A renewal draws fresh amounts, writes them to the widgets and
// attaches the tap handlers. A successful tap queues a grant flag, shuts the card and restarts the
// daily timer. The free box differs: its goods are booked when it is opened, and here they are
// only cued to count up after its reveal has closed.
constexpr CountRange dealCoins{250'000, 550'000}, dealHearts{55, 104};
constexpr CountRange offerCards[] = {{15, 24}, {150, 249}};
constexpr CountRange offerHearts[] = {{310, 399}, {850, 999}};

// One state of a gift's widgets. `state` is white unless a look names another colour, as the two
// waiting looks do.
struct GiftLook {
    bool isReady;
    Color face;
    Color picture;
    Color caption;
    Color state = color::white;
};

// Takes alpha on the 0 to 255 scale: 100 becomes 100 / 255, about 0.39.
constexpr Color Dimmed(Color color, float alphaOf255) { return color.WithAlpha(alphaOf255 / 255); }

constexpr Color dealAmountInk = Rgb(0x9EFDE8);
constexpr GiftLook dealReady{true, Rgb(0xFBC531), color::white, dealAmountInk};
constexpr GiftLook dealCollected{
    false, Rgb(0x7F8FA6), Dimmed(color::white, 100), Dimmed(dealAmountInk, 100), Rgb(0x5F6380)};
constexpr GiftLook boxReady{true, color::white, color::white, color::white};
constexpr GiftLook boxWaiting{
    false, Dimmed(Rgb(0xB0B0B0), 50), Dimmed(color::white, 150), Dimmed(color::white, 80), Rgb(0xDCDDFF)};

// Sets the same properties for every look, so nothing of the previous one remains. Texts and tap
// handlers are left to the callers.
void Dress(const GiftWidgets& gift, const GiftLook& look) {
    gift.button->SetUsable(look.isReady);
    gift.readyDecoration->SetVisible(look.isReady);
    gift.face->SetColor(look.face);
    gift.picture->SetColor(look.picture);
    gift.caption->SetColor(look.caption);
    gift.state->SetColor(look.state);
}

int DrawForOffer(const CountRange (&ranges)[2], int index) {
    // An index other than 0 or 1 gives 0 instead of reading past the table.
    return index == 0 || index == 1 ? ranges[index].Draw(Rng()) : 0;
}

// The record has one pair of fields for both offers, so the last one noted wins. After
// ActivateDeals that is offer 1, which is why CollectRocketCard notes its own offer again.
void NoteInRecord(const RocketOffer& offer) {
    Record().rocketCard_HeartPrice_dailyOffer = offer.hearts;
    Record().rocketCard_X_Number_dailyOffer = offer.cards;
}

}  // namespace

void OffersManager::SpeenNewGoldCardAfter24Hour() {
    SoundManager::PlaySound(Sound::OkButton);
    Prefs().DeleteKey(dealAmountKey);
    ActivateDeals();
}

void OffersManager::ActivateDeals() {
    ActivateCard();
    ActivateRocketCards(0);
    ActivateRocketCards(1);
}

// Rolls a new deal at each call, so it can't be used merely to show the current one again.
void OffersManager::ActivateCard() {
    CheckStatusGoldHeartCard();
    goldHeartCard.state->SetText(Phrase("Free"));
    Dress(goldHeartCard, dealReady);
}

void OffersManager::DeActivateCard() {
    goldHeartCard.state->SetText(Phrase("Collected"));
    Dress(goldHeartCard, dealCollected);
}

void OffersManager::CheckStatusGoldHeartCard() {
    random_Heart_Index = percentRoll.Draw(Rng());
    // With heartChanceIndex at 10, a roll of 9 gives 55 to 104 hearts, and a roll of 10 gives
    // 250,000 to 550,000 coins.
    const bool isCoins = random_Heart_Index >= heartChanceIndex;
    random_Reward_Amount = (isCoins ? dealCoins : dealHearts).Draw(Rng());
    Prefs().SetInt(dealAmountKey, random_Reward_Amount);

    const ShopCardItems& pictures = shopCardItems.at(0);
    goldHeartCard.picture->SetPicture(isCoins ? pictures.Icon_G : pictures.Icon_H);
    goldHeartCard.caption->SetText("+" + FormatNumber(static_cast<float>(random_Reward_Amount)));
    // Replace keeps a single handler however often the deal is rolled, and the captured kind makes
    // the tap pay what the picture shows.
    goldHeartCard.button->onTap.Replace([this, isCoins] { CollectGoldHeart(isCoins ? 1 : 0); });
}

void OffersManager::CollectGoldHeart(int index) {
    const bool isCoins = index == 1;
    SoundManager::PlaySound(Sound::ButtonClick);
    Node& effect = isCoins ? *goldHeartCard.coinEffect : *goldHeartCard.heartEffect;
    effect.Show();
    // Half a second longer than the three seconds for which a grant counts up.
    After(3.5f, [&effect] { effect.Hide(); });

    Queue(isCoins ? &OffersManager::isFreeCoinsCollected : &OffersManager::isFreeHeartCollected);
    // Makes the button unusable, so a deal is collected once.
    DeActivateCard();
    dailyDealsTimer->RestartTimer();
    pushNotification->SendNotification_DR();
}

// Draws anew at each call, as the price below does, so the result has to be kept.
// ActivateRocketCards stores both in the offer, and those are the numbers shown and later used.
int OffersManager::X_Number_dailyOffer(int index) { return DrawForOffer(offerCards, index); }

int OffersManager::rocketItemPrice_dailyOffer(int index) { return DrawForOffer(offerHearts, index); }

const char* OffersManager::RocketLockReason() {
    return Record().isRocketCompanyName ? "Offers_Tomorrow" : "Offers_NeedsRockets";
}

void OffersManager::ActivateRocketCards(int index) {
    RocketOffer& offer = RocketCard.at(index);
    // Cleared before the company check, so that a locked offer has no handler and a renewed one
    // has exactly one.
    offer.button->onTap.Clear();
    if (!Record().isRocketCompanyName) return DeActivateRocketCards(index);

    offer.hearts = rocketItemPrice_dailyOffer(index);
    offer.cards = X_Number_dailyOffer(index);
    offer.companyName->SetText(Record().rocketCompanyName.Text());
    offer.caption->SetText(rocketCardName);
    offer.count->SetText("X" + std::to_string(offer.cards));
    offer.price->SetText(std::to_string(offer.hearts));
    offer.button->onTap.Add([this, index] { CollectRocketCard(index); });
    offer.button->SetUsable(true);
    offer.lock->Hide();
    NoteInRecord(offer);
    // Saved once per open offer, after its numbers are in the record.
    Game::Instance->OnSaveGame();
}

void OffersManager::DeActivateRocketCards(int index) {
    RocketCard.at(index).button->SetUsable(false);
    RocketCard.at(index).lock->Show();
}

void OffersManager::CollectRocketCard(int index) {
    const RocketOffer& offer = RocketCard.at(index);
    NoteInRecord(offer);
    // A refusal returns before any upgrade is added, and the offer stays open.
    if (!Game::Instance->HasEnoughHearts(static_cast<float>(offer.hearts))) {
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    }
    SoundManager::PlaySound(Sound::ButtonClick);
    AddRocketUpgrades(offer.cards);
    // The hearts are not subtracted here, as BuyBackpack does it; the price goes through the
    // queued grant, while the upgrades are added at once.
    Queue(&OffersManager::isRocketCard_DailyOffer_CanChargeHearts);
    // Locks this offer only; the other can still be bought.
    DeActivateRocketCards(index);
    dailyDealsTimer->RestartTimer();
    vfxController::Instance->FxConfetti();
}

void OffersManager::AcivateFreeBackpackBtn() {
    SoundManager::PlaySound(Sound::OkButton);
    freeBackpackBtn.button->onTap.Replace([this] { CollectFreeBackpack(); });
    freeBackpackBtn.state->SetText(Phrase("Free"));
    Dress(freeBackpackBtn, boxReady);
    freeBackpackTimer->statusFreeBackpack->Hide();
}

void OffersManager::DeacivateFreeBackpackBtn() {
    isBuyFreeBackpack = false;
    // The cues are two seconds apart, so the hearts start while the coins, counting for three
    // seconds, are still running.
    QueueLater(&OffersManager::isFreeBackpackCoinsCollected, 0.3f, *freeBackpackBtn.coinEffect);
    QueueLater(&OffersManager::isFreeBackpackHeartsCollected, 2.3f, *freeBackpackBtn.heartEffect);
    After(5, [this] {
        freeBackpackBtn.coinEffect->Hide();
        freeBackpackBtn.heartEffect->Hide();
    });
    // The button goes to its waiting look at once, without waiting for the cued effects.
    DeacivateFreeBackpackBtnOnStart();
    freeBackpackTimer->RestartFreeBackpackTimer();
}

// Changes the look only: it cues no grant and restarts no timer, so it also suits a box that was
// not collected just now.
void OffersManager::DeacivateFreeBackpackBtnOnStart() {
    Dress(freeBackpackBtn, boxWaiting);
    freeBackpackTimer->statusFreeBackpack->Show();
}

}  // namespace wm
