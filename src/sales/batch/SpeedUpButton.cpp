/*
 * Runs a passing offer to speed up the current stage. Showing the node resets it, Update fills the
 * circle frame by frame, and a full circle calls SpeedUpProcessOff, which slides the button away.
 * Taking the offer goes through IsOnOffer and then SpeedUp, which picks the prototyping or the
 * production timer by UIManager's isPrototyping.
 */
#include "sales/batch/SpeedUpButton.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Graphic.h"

namespace wm {

void SpeedUpButton::OnShown() {
    progress = 0;
    timeLeft = offerSeconds;
    circleImg->SetFill(0);
    fxHolder->SetRotation(0);
    isSpeedupBtnHeartsClicked = isSpeedupBtnAdsClicked = isWithdrawn_ = false;
    pointArrow->SetVisible(!isArrowShowed);
    After(3, [] { isTimerCompleted = false; });
}

void SpeedUpButton::Update(float seconds) {
    if (isTimerCompleted || isWithdrawn_) return;
    circleImg->SetFill(progress);
    fxHolder->SetRotation(-360 * progress);
    // The circle is drawn before the step is added, so it does not overshoot a full turn. With 9
    // seconds to go round, a frame of 0.09 seconds adds 0.01, or 3.6 degrees.
    progress += seconds / timeLeft;
    if (progress < 1) return;
    progress = 0;
    SpeedUpProcessOff();
}

bool SpeedUpButton::IsOnOffer() const {
    if (isWithdrawn_ || isSpeedupBtnHeartsClicked || isSpeedupBtnAdsClicked) return false;
    const UIManager& office = *UIManager::Instance;
    return office.isPrototyping ? !CountDownTimer::Instance->isErrorsTimer : office.isProducing;
}

void SpeedUpButton::SpeedUp() {
    isArrowShowed = true;
    if (!UIManager::Instance->isPrototyping) return CountDownTimer2::Instance->ProducingSpeedupProgressOff();
    CountDownTimer& bar = *CountDownTimer::Instance;
    int& rating = Record().prototypeDesignRating;
    // An index of 0.84 adds 8 points, and the sum saturates instead of overflowing.
    rating = SaturatingAdd(rating, RoundToInt(10 * bar.ratingEmployeesIndex));
    bar.PrototypingSpeedupProgressOff();
}

void SpeedUpButton::SpeedUpTimeHearts() {
    SoundManager::PlaySound(Sound::ButtonClick);
    if (!IsOnOffer()) return;
    if (!Game::Instance->HasEnoughHearts(heartPrice)) {
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    }
    // Set before the speed-up runs, so that a second press finds nothing on offer and costs no
    // hearts.
    isSpeedupBtnHeartsClicked = true;
    SpeedUp();
    Record().heartAmount -= heartPrice;
    Game::Instance->UpdateHeartsUI();
}

void SpeedUpButton::SpeedUpTimeAds() {
    if (!IsOnOffer()) return;
    isSpeedupBtnAdsClicked = true;
    SpeedUp();
}

void SpeedUpButton::SpeedUpProcessOff() {
    SoundManager::PlaySound(Sound::OkButton);
    SoundManager::PlaySound(Sound::MessageOff);
    isTimerCompleted = true;
    if (UIManager::Instance->isPrototyping) {
        CountDownTimer::Instance->PrototypSpeedupBtnOff();
    } else if (UIManager::Instance->isProducing) {
        CountDownTimer2::Instance->ProduceSpeedupBtnOff();
    }
    pointArrow->Hide();
    // A repeated call gets this far but starts no second slide, and a button that is not shown is
    // only marked as withdrawn.
    if (std::exchange(isWithdrawn_, true) || !IsShown()) return;

    StopAllRoutines();
    GetNode().MoveXTo(withdrawnX, 1.5f).With(Ease::InOutBack);
    CallLater("Hide", 3, [this] { GetNode().Hide(); });
}

}  // namespace wm
