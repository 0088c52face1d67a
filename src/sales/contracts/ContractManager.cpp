/*
 * Drives the contract screen from the flags in the record. A toggle leads to Select, which moves
 * the card out of sight and has FillCard write the new terms; Evaluate then turns the partner's
 * Standing into one of the card's states. AcceptContract and RefuseContract change the record,
 * save it and bring the screen up to date. A delivered partner rests on its own timer, and EndRest
 * makes it available again. All partners share one card, so the partner evaluated last determines
 * what it shows.
 */
#include "sales/contracts/ContractManager.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "core/timers/TimerCooldown.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr Color signableDot = Rgb(0x4CCB37), barredDot = Rgb(0xE84118), runningDot = Rgb(0x00BEFF);

/// Present while the partner's rest is to be resumed rather than started.
std::string RestKey(int partner) { return "IsTimerStarted" + std::to_string(partner); }

// Select leaves the text panel visible for these two, and FillCard checks their timers before
// drawing.
bool IsSmallPartner(int partner) { return partner == 8 || partner == 9; }

}  // namespace

void ContractManager::OnCreated() {
    for (int partner = 0; partner < partnerCount; ++partner) {
        _sellTimers[partner]->TimerFinished.Add([this, partner] { EndRest(partner); });
    }
}

void ContractManager::ContractUpdate() {
    AllCompanyBoolsOff();
    // Keeps the coming pass over all partners from raising the message about missing coins for
    // each one that is too expensive.
    isOnStart = true;
    After(0.3f, [this] {
        ContractPossibilityControl();
        ShowDefaultCard();
    });
}

void ContractManager::ContractPossibilityControl() {
    for (int partner = 0; partner < partnerCount; ++partner) Evaluate(partner);
    // From here on, evaluating a partner may mention the lack of coins.
    isOnStart = false;
    // The pass has left the last partner's state on the card, whoever's terms it shows.
    ShowOnly({});
    for (const auto& countdown : timers) countdown->Hide();
}

void ContractManager::ShowDefaultCard() {
    // Switching off first makes the second call a real change even if the toggle was on already.
    // Select ignores the change to off.
    toggles[defaultPartner]->SetOn(false);
    toggles[defaultPartner]->SetOn(true);
    toggles[defaultPartner]->SetUsable(false);
}

void ContractManager::Select(int partner) {
    if (!toggles.at(partner)->IsOn()) return;
    AllCompanyBoolsOff();
    isCompany[partner] = true;
    // The selected toggle is locked, so it cannot be switched off by pressing it again.
    for (int other = 0; other < partnerCount; ++other) toggles[other]->SetUsable(other != partner);
    if (!IsSmallPartner(partner)) textPanel->Hide();

    SoundManager::PlaySound(Sound::MessageOff);
    descriptionPanels->CancelTweens();
    descriptionPanels->MoveYTo(cardAwayY, 0.3f).Delay(0.3f);
    descriptionPanels->MoveYTo(cardShownY, 0.3f).Delay(0.8f);
    // A quick second choice drops the pending fill, so the card gets the terms of the last partner
    // chosen. The fill comes at 0.8 seconds, after the card has gone down and just as it starts to
    // return.
    StopRoutine(filling_);
    filling_ = After(0.8f, [this, partner] { FillCard(partner); });
}

void ContractManager::FillCard(int partner) {
    // The screen may have been closed during the delay.
    if (!descriptionPanels->IsShown()) return;
    if (IsSmallPartner(partner)) _sellTimers[partner]->CheckTimer();
    textPanel->Show();
    Evaluate(partner);

    const Partner& terms = partners[partner];
    logoSprite->SetPicture(logoTextures.at(partner));
    title->SetText(PartnerTitle(partner, Record()));
    ShowDemands(terms, *frames, *batterys, *engines);
    quantity->SetText("min: " + Shortest(terms.smallestBatch) + " - max: " + Shortest(terms.largestBatch));
    price->SetText("$ " + Shortest(terms.price));
    onCardFilled(partner);
}

void ContractManager::ShowDemands(const Partner& partner, Label& frame, Label& battery, Label& engine) {
    frame.SetText(FactsOfTier(framePart, partner.tiers[framePart])->contractName);
    battery.SetText(FactsOfTier(batteryPart, partner.tiers[batteryPart])->contractName);
    engine.SetText(FactsOfTier(enginePart, partner.tiers[enginePart])->contractName);
}

void ContractManager::Evaluate(int partner) {
    for (const auto& countdown : timers) countdown->Hide();
    if (!Record().isContractOn) ContractIsNotOn();
    switch (StandingWith(partner, Record())) {
        case Standing::InProgress: return ContractInProgress(partner);
        case Standing::OtherContractRuns: return ContractNotInProgressButContractOn();
        case Standing::Resting: return ContractProgressClosedAndTimerOn(partner);
        case Standing::Signable: return ContractPossible(partner);
        case Standing::LacksResearch: return ContractImpossible(partner);
        case Standing::LacksCoins:
            // Missing coins look the same on the card as missing research; only the secretary's
            // message tells them apart.
            ContractImpossible(partner);
            if (!isOnStart) Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");
    }
}

void ContractManager::ShowOnly(std::initializer_list<const Field<Node>*> shown) {
    // Elements are matched by address, so the list must point to this object's own fields. An
    // empty list hides all eight.
    for (const Field<Node>* element : {&lock_img, &warningText, &applyBtn, &cancelBtn, &stamp, &contractFinishText,
             &contractNotFinished_txt, &contractInProgress_txt}) {
        (*element)->SetVisible(ranges::find(shown, element) != shown.end());
    }
}

void ContractManager::ShowDot(int partner, const Color& color) {
    redDot_img.at(partner)->Show();
    redDot_img[partner]->SetColor(color);
}

void ContractManager::ContractPossible(int index) {
    ShowOnly({&applyBtn});
    ShowDot(index, signableDot);
    timers[index]->Hide();
}

void ContractManager::ContractImpossible(int index) {
    ShowOnly({&lock_img, &warningText});
    ShowDot(index, barredDot);
}

void ContractManager::ContractInProgress(int index) {
    ShowOnly({&cancelBtn, &stamp, &contractInProgress_txt});
    ShowDot(index, runningDot);
    textPanel->Show();
    checkOn_img[index]->Hide();
    toggles[index]->SetOn(true);
    toggles[index]->SetUsable(false);
}

// Leaves the partner's dot as it was, unlike the other states that draw the card.
void ContractManager::ContractNotInProgressButContractOn() { ShowOnly({&lock_img, &contractNotFinished_txt}); }

void ContractManager::ContractIsNotOn() {
    textPanel->Show();
    contractNotFinished_txt->Hide();
}

void ContractManager::ContractProgressClosedAndTimerOn(int index) {
    ShowOnly({&stamp, &contractFinishText});
    redDot_img.at(index)->Hide();
    checkOn_img[index]->Show();
    CheckTimer(index, GetContractTimerDuration(index));
}

float ContractManager::GetContractTimerDuration(int index) {
    // An index outside the table gives one hour instead of reading past its end.
    return index >= 0 && index < partnerCount ? partners[index].restHours : 1;
}

void ContractManager::CheckTimer(int index, float duration) {
    timers.at(index)->Show();
    TimerCooldown& rest = *_sellTimers[index];
    // Without the key the rest is new and gets its full duration, and the key then marks it as
    // begun. Later calls find the key and resume the rest, so reopening the screen does not
    // prolong it. A key without a start time stops the timer.
    if (!Prefs().HasKey(RestKey(index))) {
        rest.RestartTimer(duration);
        Prefs().SetInt(RestKey(index), 1);
    } else if (rest.StartTime().Get()) {
        rest.ContinueTimer();
    } else {
        rest.StopTimer();
    }
}

void ContractManager::EndRest(int partner) {
    // Must go even if the partner is not resting, or its next rest would be resumed instead of
    // started.
    Prefs().DeleteKey(RestKey(partner));
    // Clears the flag and tests its old value in one step, so a second call for the same rest
    // neither saves nor redraws.
    if (!std::exchange(family::isPartnerClosedAndTimerOn[partner], false)) return;
    Game::Instance->OnSaveGame();
    checkOn_img[partner]->Hide();
    ShowDot(partner, signableDot);
    Evaluate(partner);
}

void ContractManager::AcceptContract() {
    // The card lags behind the toggles, so its button may belong to the partner selected before.
    const auto partner =
        static_cast<int>(ranges::find_if(toggles, [](const auto& toggle) { return toggle->IsOn(); }) - toggles.begin());
    // With no toggle on, the search gives partnerCount, which has to be ruled out before it is
    // used as an index. The standing is read afresh from the record, whatever the card shows. The
    // coins to sign are a threshold: signing deducts nothing.
    if (partner == partnerCount || StandingWith(partner, Record()) != Standing::Signable) return;

    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    // Both flags are needed, since RunningPartner looks for a partner only while isContractOn is
    // set.
    family::isPartnerInProgress[partner] = Record().isContractOn = true;
    checkOn_img[partner]->Show();
    redDot_img[partner]->Hide();
    for (const auto& toggle : toggles) toggle->SetUsable(false);
    applyBtn->Hide();
    StartRoutine(Sign());
    Game::Instance->OnSaveGame();
}

Routine ContractManager::Sign() {
    // The exit stays hidden for the whole ceremony of 0.5 + 0.4 + 2.1 = 3 seconds. The record was
    // changed before it began, so the steps here concern only the screen.
    exitBtn->Hide();
    co_await Seconds(0.5f);
    SoundManager::PlaySound(Sound::Stamp);
    stamp->Show();
    co_await Seconds(0.4f);
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    co_await Seconds(2.1f);
    exitBtn->Show();
    toggles[defaultPartner]->SetOn(true);
    toggles[defaultPartner]->SetUsable(false);
    Exit();
    UIManager::Instance->MouseClick("BikeName");
}

void ContractManager::RefuseContract() {
    if (!WalkAway()) return;
    // Breaking the contract may have cost coins, and the pass over the partners should not comment
    // on that.
    isOnStart = true;
    ContractPossibilityControl();
    ShowDefaultCard();
}

bool ContractManager::WalkAway() {
    // BreakContract takes the penalty itself, so the change is found by comparing balances:
    // 6,000,000 coins become 1,000,000, and -5,000,000 is passed on.
    const float coinsBefore = Record().coinsCost;
    if (!BreakContract(Record())) return false;
    Game::PassOnCoins(Record().coinsCost - coinsBefore);
    Game::Instance->OnSaveGame();
    Game::Instance->UpdateUI();
    return true;
}

void ContractManager::Exit() { InfoButtonsManager::Instance->ContractWithSharingOff(); }

}  // namespace wm
