/*
 * Draws the round bar and slides the speed-up button and its offer in and out. A derived class
 * keeps the time, as CountDownTimer2 does by raising `progress` towards 1 and calling DrawBar as
 * it goes.
 */
#include "core/timers/ProgressBar.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"
#include "sales/batch/SpeedUpButton.h"

namespace wm {
namespace {

constexpr float speedUpIn = -140;
constexpr float offerIn = -50;
constexpr float newsworthyBatch = 4000;

}  // namespace

void ProgressBar::DrawBar() {
    circleImg->SetFill(progress);
    // Rounded down, so 0.999 still reads 99%.
    progressText->SetText(std::to_string(FloorToInt(progress * 100)) + "%");
    fxHolder->SetRotation(-360 * progress);
}

void ProgressBar::SlideSpeedUpIn(float delay) {
    After(delay, [this] {
        SoundManager::PlaySound(Sound::SpeedUpBtnOn);
        // A slide-out still under way would end by hiding the button, so it is dropped before the
        // button comes in.
        speedup_Btn->CancelTweens();
        speedup_Btn->Show();
        speedup_Btn->MoveXTo(speedUpIn, 1).With(Ease::InOutBack);
    });
}

void ProgressBar::SlideSpeedUpOut() {
    speedup_Btn->MoveXTo(speedUpOut, 0.3f).With(Ease::InOutBack).Then([this] { speedup_Btn->Hide(); });
}

void ProgressBar::OpenOffer() {
    SoundManager::PlaySound(Sound::SpeedupAction);
    speedUp_Panel->Show();
    speedUp_Panel->MoveXTo(offerIn, 1.5f).With(Ease::InOutBack);
}

void ProgressBar::CloseOfferIfShown() {
    if (speedUp_Panel && speedUp_Panel->IsShown()) SpeedUpButton::Instance->SpeedUpProcessOff();
}

bool ProgressBar::MakesMarketNews() { return !Record().isContractOn && Record().copiesToDevelop >= newsworthyBatch; }

}  // namespace wm
