/*
 * Buys the dream on the card and pays for it with a celebration. The purchase is marked and saved
 * at once, while coins and hearts follow later: HeartBoolOn adds the dream to unpaid_,
 * PayNextDream moves one at a time into the count-up, and DreamPaid goes on to the next until none
 * is left. PayAll runs through the same queue without waiting when the scene ends or the game has
 * to settle.
 */
#include <array>

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "management/dreams/DreamsManager.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/services/GameServices.h"

namespace wm {
namespace {

constexpr float countUpSeconds = 7;

// Indexed by the big dream's number, so the order must stay that of the dream table.
constexpr std::array<void (*)(), dreams::bigCount> unlockAchievement{GameServices::BigDreamTravel,
    GameServices::BigDreamYacht, GameServices::BigDreamPresident, GameServices::BigDreamPark,
    GameServices::BigDreamIsland, GameServices::BigDreamSpace, GameServices::BigDreamCastle,
    GameServices::BigDreamFootBall, GameServices::BigDreamHealth, GameServices::BigDreamCharity};

}  // namespace

void DreamsManager::BuySmallDream() {
    // Refuses a big dream, and also a second tap, since the first purchase has emptied openDream_.
    if (!openDream_ || *openDream_ < dreams::bigCount) return;
    const int dream = *openDream_;
    // The saved flags and the buttons count the small dreams from 0: dream 13 has index 3.
    const int index = dream - dreams::bigCount;

    HeartBoolOn(dream);
    family::isSmallDream[index] = true;
    if (dream == dreams::freeDream) EndDreamTutorial();
    SetOnOffer(index, false);
    ++Record().smallDreamAmount;
    Game::Instance->OnSaveGame();
    EndPurchase();
}

void DreamsManager::BuyBigDream() {
    // Only the big dream chosen at this moment can be bought; if the choice has changed since the
    // card opened, nothing happens.
    if (!openDream_ || *openDream_ != family::isBigDream.FirstSet()) return;
    const int dream = *openDream_;

    HeartBoolOn(dream);
    family::isBigDreamBought[dream] = true;
    unlockAchievement.at(static_cast<std::size_t>(dream))();
    Dialogues::Instance->AfterDreamBought();
    ++Record().bigDreamAmount;
    Game::Instance->OnSaveGame();
    GameServices::SubmitScoreToBigDreamsLeaderboard(Record().bigDreamAmount);
    // A big dream puts all the small ones on offer again, those already bought and the free one
    // included.
    for (int index = 0; index < dreams::smallCount; ++index) SetOnOffer(index, true);
    EndPurchase();
}

void DreamsManager::SetOnOffer(int index, bool onOffer) {
    arraySmallFreeDreams.at(static_cast<std::size_t>(index))->SetUsable(onOffer);
    arraySmallFreeDreamLights.at(static_cast<std::size_t>(index))->SetVisible(onOffer);
}

void DreamsManager::EndDreamTutorial() {
    SetFreeDreamTaken(true);
    // The flag is set and its old value tested in one step, so the message about the balance comes
    // once per record.
    if (!std::exchange(Record().isSmallFirstDreamTut, true)) {
        After(3.5f, [] { Dialogues::Instance->MessageCheckBalanceOn(); });
    }
    After(5, [] { UIManager::Instance->AllButtonsInterectableOn(); });
}

void DreamsManager::EndPurchase() {
    ShowCounts();
    // Has to come before the drawer closes: it empties openDream_, and CloseDrawer then leaves the
    // card alone.
    ExitBigDreamImage();
    if (isDataOpen) DataOnOff();
}

void DreamsManager::HeartBoolOn(int dream) {
    ++unpaid_.at(static_cast<std::size_t>(dream));
    vfxController::Instance->FxHearts3();
    // The end of an earlier celebration may still be running and would hide the hearts in the
    // middle of this one.
    StopRoutine(heartOff_);
    HeartCoinsAmountUpdate();
    heartAnim->Trigger("HeartOn");
    heartFx->Show();
    // If another payment is still counting by then, the call does nothing, and DreamPaid picks
    // this dream up later.
    After(0.5f, [this] { PayNextDream(); });
}

Routine DreamsManager::HeartBoolOff() {
    co_await Seconds(0.3f);
    heartFx->Hide();
    co_await Seconds(1);
    heartAnim->Trigger("HeartOff");
}

std::optional<int> DreamsManager::NextUnpaid() const {
    for (int place = 0; place < dreams::count; ++place) {
        // Places 0 to 8 give dreams 10 to 18 and places 9 to 18 give 0 to 9. The dream that takes
        // every coin thus comes last, after the others have been paid for.
        const int dream = dreams::Small(place) % dreams::count;  // The small ones first.
        if (unpaid_[static_cast<std::size_t>(dream)] > 0) return dream;
    }
    return std::nullopt;
}

void DreamsManager::PayNextDream() {
    const std::optional<int> next = NextUnpaid();
    if (!next || payment_.IsRunning()) return;
    const int dream = *next;
    // Taken off the queue before the count-up starts, so the same purchase cannot be paid for
    // twice.
    --unpaid_[static_cast<std::size_t>(dream)];
    payment_.Start({
        .seconds = countUpSeconds,
        .coins = -dreams::Cost(dream, Record().coinsCost),
        .hearts = static_cast<float>(dreams::At(dream).hearts),
        .draw = [this](float) { HeartCoinsAmountUpdate(); },
        .book =
            [dream] {
                // The amount was fixed when the count-up began; coins that came in during its 7
                // seconds are taken here as well.
                if (dream == dreams::giveAllDream) Record().coinsCost = 0;
            },
        .then = [this] { DreamPaid(); },
    });
}

void DreamsManager::DreamPaid() {
    HeartCoinsAmountUpdate();
    if (NextUnpaid()) return PayNextDream();
    // The id is kept so that a purchase made during the closing steps can stop them.
    heartOff_ = StartRoutine(HeartBoolOff());
}

void DreamsManager::HeartCoinsAmountUpdate() {
    heartText->SetText(std::to_string(FloorToInt(CountUp::ShownHearts())));
    coinsText->SetText(Grouped(CountUp::ShownCoins()));
}

void DreamsManager::PayAll() {
    // Starts a payment still waiting out its half second. Each Finish then leads through DreamPaid
    // to the next one, so with one dream counting and two waiting the loop runs three times.
    PayNextDream();
    while (payment_.IsRunning()) payment_.Finish();
}

}  // namespace wm
