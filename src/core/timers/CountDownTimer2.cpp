/*
 * Runs the production bar from the moment its node is shown until it is full, then clears the
 * screen for the sale. OnShown resets the bar and the flag, Update advances it frame by frame, and
 * TimerStop swaps the controls. Accepting the speed-up changes only how long a whole bar takes,
 * not the progress already made.
 */
#include "core/timers/CountDownTimer2.h"

#include "core/record/SaveData.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "sales/batch/SpeedUpButton.h"

namespace wm {
namespace {

constexpr float spedUpSeconds = 3;

}  // namespace

void CountDownTimer2::OnShown() {
    progress = 0;
    timeLeft = fullSeconds;
    isProductionTimerCompleted = false;
    DrawBar();
    ProduceSpeedupBtnOn();
    if (MakesMarketNews()) Dialogues::Instance->MarketNewsStart();
    productionInProgress_txt->SetVisible(!Record().isGigaFactory);
}

void CountDownTimer2::Update(float seconds) {
    if (isProductionTimerCompleted) return;
    employeesRating->Hide();
    productionAnim->Show();
    DrawBar();
    // A new length acts on the rest alone: at 40% with three seconds a bar, 0.6 * 3 = 1.8 seconds
    // remain.
    progress += seconds / timeLeft;
    if (progress < 1) return;

    progress = 0;
    timeLeft = fullSeconds;
    isProductionTimerCompleted = true;
    TimerStop();
}

void CountDownTimer2::TimerStop() {
    UIManager::Instance->MessageBeforSellingOn();
    ProduceSpeedupBtnOff();
    CloseOfferIfShown();
    circle->Hide();
    info_Btn->Hide();
    employeesRating->Show();
    earningPanel_Btn->SetUsable(true);
}

void CountDownTimer2::ProduceSpeedupBtnOn() { SlideSpeedUpIn(3.5f); }

void CountDownTimer2::ProduceSpeedupBtnOff() { SlideSpeedUpOut(); }

void CountDownTimer2::ProducingSpeedUpProcessOn() { OpenOffer(); }

void CountDownTimer2::ProducingSpeedupProgressOff() {
    timeLeft = spedUpSeconds;
    SpeedUpButton::Instance->SpeedUpProcessOff();
}

}  // namespace wm
