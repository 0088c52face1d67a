/*
 * Counts down the minutes until the box in one slot opens, and prices opening it at once. The
 * remainder is worked out from the saved start and duration, not by counting ticks, so it stays
 * right across pauses and restarts. SetDuration comes before Begin, which saves the start and sets
 * off a step every second; CheckTimer picks up a countdown that was saved earlier.
 */
#include "rewards/boxes/RewardsTimer.h"

#include <algorithm>

#include "platform/formats/Numbers.h"
#include "platform/services/Clock.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/boxes/ItemChanceSystem.h"
#include "rewards/boxes/SlotKeys.h"
#include "rewards/offers/OffersManager.h"

namespace wm {
namespace {

void ShowTime(Label& label, Image& icon, int minutes) {
    // 135 minutes become "2h:15m".
    label.SetText(std::to_string(minutes / 60) + "h:" + Padded(minutes % 60) + "m");
    label.SetColor(Rgb(0xE1B12C));
    icon.SetColor(Rgb(0x00A8FF));
}

}  // namespace

RewardsTimer& RewardsTimer::SetDuration(int minutes, int slot) {
    buttonIndex = slot;
    // Saved as well as kept, because each step reads the duration back from the preferences.
    remainigDuration = Duration = minutes;
    Prefs().SetInt(slot_key::duration, minutes);
    Prefs().SetInt(slot_key::countedSlot, slot);
    return *this;
}

RewardsTimer& RewardsTimer::OnBegin(Action action) {
    onTimerBeginAction = std::move(action);
    return *this;
}

RewardsTimer& RewardsTimer::OnChange(std::function<void(int)> action) {
    onTimerChangeAction = std::move(action);
    return *this;
}

RewardsTimer& RewardsTimer::OnEnd(Action action) {
    onTimerEndAction = std::move(action);
    return *this;
}

void RewardsTimer::Begin() {
    if (onTimerBeginAction) onTimerBeginAction();
    // Has to be saved before the countdown starts: Step does nothing without a start it can parse.
    Prefs().SetString(slot_key::started, Clock().LocalNow().Format(StampForm::RoundTrip));
    Prefs().SetInt(slot_key::price, OffersManager::Instance->priceForOpenNow);
    isCanUpdateUI = true;
    RestartCountdown();
}

void RewardsTimer::CheckTimer() {
    // Without a saved start there is nothing to resume. A countdown that ran out in the meantime
    // ends here at once.
    if (!Step(fullPrice)) return;
    if (EndIfDue()) {
        onTimerBeginAction = nullptr;
        onTimerChangeAction = nullptr;
    } else {
        RestartCountdown();
    }
}

void RewardsTimer::End() {
    FindCountedSlot();
    StopAllRoutines();
    // Only the duration is dropped here, and saved so that the end outlasts a restart.
    Prefs().DeleteKey(slot_key::duration);
    Prefs().Save();
}

void RewardsTimer::RestartCountdown() {
    // Stops the running loop first, so that two never step side by side.
    StopAllRoutines();
    StartRoutine(UpdateTimer());
}

void RewardsTimer::StopCountdown() { StopAllRoutines(); }

Routine RewardsTimer::UpdateTimer() {
    while (true) {
        StepAndDraw(fullPrice);
        co_await Seconds(1);
    }
}

// An extra step outside the one-second rhythm, which also saves the price worked out by the
// reduced terms.
void RewardsTimer::UpdateUIAfterTimeReduce() { StepAndDraw(reducedPrice); }

bool RewardsTimer::Step(Pricing pricing) {
    const std::optional<TimeStamp> start = TimeStamp::Parse(Prefs().GetString(slot_key::started));
    if (!start) return false;
    Duration = Prefs().GetInt(slot_key::duration);
    if (onTimerChangeAction) onTimerChangeAction(remainigDuration);
    // Only whole minutes count as passed: 180 minutes, begun 50.9 minutes ago, leave 130.
    remainigDuration = SaturatingSubtract(Duration, TruncateToInt(Clock().LocalNow().SecondsSince(*start) / 60));
    // The price is one for each minute left, less the discount, but never under the lowest price.
    _priceForOpenNow = std::max(SaturatingSubtract(remainigDuration, pricing.discount), pricing.lowest);
    Prefs().SetInt(slot_key::price, _priceForOpenNow);
    return true;
}

void RewardsTimer::StepAndDraw(Pricing pricing) {
    if (!Step(pricing)) return;
    // After a long absence the remainder can be below zero, so 0 is shown instead. Drawing comes
    // before the end, so the last zero still reaches the labels.
    if (isCanUpdateUI) UpdateUI(std::max(remainigDuration, 0));
    EndIfDue();
}

bool RewardsTimer::EndIfDue() {
    if (remainigDuration > 0) return false;
    remainigDuration = 0;
    End();
    return true;
}

void RewardsTimer::UpdateUI(int minutes) {
    FindCountedSlot();
    if (smallRewardUI_Parent->ChildCount() > 0) {
        const BoxPreview& preview = *smallRewardUI_Parent->Child(0).Carried<BoxPreview>();
        ShowTime(*preview.countdownText, *preview.countdownIcon, minutes);
        // The preview of a box on sale has no countdown, and keeps its own price.
        if (preview.countdown->IsVisible()) preview.price->SetText(std::to_string(_priceForOpenNow));
    }
    After(0.3f, [this, minutes] {
        // The slot is looked up when the delay is over, and may be empty by then.
        const CardEnumIndex* card = CardEnumIndex::In(*OffersManager::Instance->backpack_btns.at(buttonIndex));
        if (card != nullptr) ShowTime(*card->time, *card->timeIcon, minutes);
    });
}

void RewardsTimer::FindCountedSlot() {
    for (int slot = 0; slot < boxSlotCount; ++slot) {
        // With several marked slots the last one wins; with none, the slot given to SetDuration
        // stands.
        if (Prefs().HasKey(slot_key::TimerStarted(slot))) buttonIndex = slot;
    }
}

}  // namespace wm
