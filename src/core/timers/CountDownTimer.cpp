/*
 * Runs the prototyping phase in two stages. Showing the component draws random quality values for
 * the rank and the staff, and `AdvanceBar` then fills the bar and the factors along with it. When
 * the bar is full, `EndBar` pays the staff's contribution into the saved rating and starts the
 * errors stage, in which the red factor drains to zero. `TimerStop` then hands over to the
 * office's next message.
 */
#include "core/timers/CountDownTimer.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/timers/PrototypeRules.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "sales/rating/ProtoypeVfx.h"

namespace wm {
namespace {

constexpr float errorSeconds = 5;
constexpr float pointsPerContribution = 10;
constexpr float fullRating = 100;

float Drawn(DrawRange range) { return Rng().Range(range.low, range.high); }

void DrawFactor(Graphic& fill, Label& text, float factor) {
    fill.SetFill(factor);
    // Shown in thousandths, rounded down: a factor of 0.25 fills a quarter and reads 250.
    text.SetText(std::to_string(FloorToInt(factor * 1000)));
}

void SetAllVisible(const std::vector<Ref<Node>>& nodes, bool visible) {
    for (const Ref<Node>& node : nodes) node->SetVisible(visible);
}

}  // namespace

void CountDownTimer::OnShown() {
    isBubbleAllowed = true;
    if (MakesMarketNews()) Dialogues::Instance->MarketNewsOn();
    ratingIndex = static_cast<float>(Record().rankIndex);
    progress = 0;
    progressError = 1;
    isErrorsTimer = false;
    hasEnded_ = false;
    prototypeSound = Audio().Loop("PrototypeLoop");

    ProcessButtonsOn();
    DrawProgress();
    DesignImgAndBankMessageOn();
    SpeedupBtnOn();
    After(0.3f, [this] {
        // After a finished run this flag is still true, which holds the new bar back until now.
        isTimerCompleted = false;
        info_Btn->Show();
    });
}

void CountDownTimer::OnHidden() { Audio().Stop(prototypeSound); }

void CountDownTimer::ProcessButtonsOn() {
    for (const Ref<Node>& factor : {green_Btn, blue_Btn, red_Btn}) factor->ScaleTo(1, 0.3f).With(Ease::InOutBack);
    // With no range for this rank the three factors keep their earlier values.
    if (const auto ranges = QualityRangesFor(RoundToInt(ratingIndex))) {
        greenIndex = Drawn(ranges->design);
        blueIndex = Drawn(ranges->technology);
        redIndex = Drawn(ranges->errors);
    }
    SetAllVisible(employeesVfx, true);
    EmployeeRating();
}

void CountDownTimer::EmployeeRating() {
    // As above, a staff size without a range leaves the old contribution in place.
    if (const auto range = ContributionRangeFor(Record().employeeQuantity)) ratingEmployeesIndex = Drawn(*range);
}

void CountDownTimer::DesignImgAndBankMessageOn() {
    if (Record().isBankTut) {
        StartVfxAfterBankDeal();
    } else {
        After(1.5f, [] { Dialogues::Instance->MessageBankTutOn(); });
    }
}

void CountDownTimer::StartVfxAfterBankDeal() {
    isVfxTimer = true;
    UIManager::Instance->designRating_img->Show();
}

void CountDownTimer::Update(float seconds) {
    // Closing the finance panel lifts the pause even when the bar is over, and that must not pay the rating again.
    if (!isTimerCompleted && !hasEnded_) AdvanceBar(seconds);
    // `EndBar` sets this flag within the same update, so the errors start to drain in the very
    // frame in which the bar ends.
    if (isErrorsTimer) AdvanceErrors(seconds);
}

void CountDownTimer::AdvanceBar(float seconds) {
    // The flag makes this a single burst, on the first advance after `StartVfxAfterBankDeal`.
    if (isVfxTimer) {
        isVfxTimer = false;
        for (const Ref<Node>& effect : prototypeVfx) {
            if (effect->IsShown()) effect->Carried<ProtoypeVfx>()->PrototypeVfxOn();
        }
    }
    progress = Clamp01(progress + seconds / fullSeconds);
    DrawProgress();
    // The clamp lands on exactly 1, so comparing floats for equality works here.
    if (progress == 1) EndBar();
}

void CountDownTimer::DrawProgress() {
    DrawBar();
    DrawFactor(*greenFillImg, *greenText, greenIndex * progress);
    DrawFactor(*blueFillImg, *blueText, blueIndex * progress);
    DrawFactor(*redFillImg, *redText, redIndex * progress);
    const auto rating = static_cast<float>(Record().prototypeDesignRating);
    const float contribution = ratingEmployeesIndex * progress;
    ratingFillImg->SetFill((rating + contribution) / fullRating);
    // A preview, not yet saved: with a rating of 40, a staff index of 2.5 and half the bar done,
    // it reads 40 + 12.5, so 52. At the end it reaches 65.
    ratingText->SetText(std::to_string(FloorToInt(rating + contribution * pointsPerContribution)));
}

void CountDownTimer::EndBar() {
    // `hasEnded_` stays set until the next showing, so the rating is paid once per run.
    hasEnded_ = isErrorsTimer = isErrorVfx = true;
    isTimerCompleted = true;
    SetAllVisible(employeesVfx, false);
    Audio().Stop(prototypeSound);
    PrototypSpeedupBtnOff();
    PrototypingSpeedupProgressOff();
    // Comes after the call above, which redraws the rating still without the contribution; this
    // adds it and draws again.
    RatingSetUp();
}

void CountDownTimer::AdvanceErrors(float seconds) {
    if (isErrorVfx) errorVfx->Show();
    isErrorVfx = false;
    // Falls from 1 to 0 in `errorSeconds`, so a frame of half a second takes off 0.1.
    progressError = Clamp01(progressError - seconds / errorSeconds);
    DrawFactor(*redFillImg, *redText, redIndex * progressError);
    if (progressError > 0) return;

    errorVfx->Hide();
    isErrorsTimer = false;
    // Made ready for another run, after the red factor has been drawn at zero.
    progressError = 1;
    TimerStop();
}

void CountDownTimer::TimerStop() {
    UIManager& office = *UIManager::Instance;
    office.isPrototyping = false;
    // Under a contract the message about the number of copies takes the place of the one before
    // the presentation.
    if (Record().isContractOn) {
        office.MessageBeforCopiesAmountOn();
    } else {
        office.MessageBeforPrezentacionOn();
    }
    circle->Hide();
    info_Btn->Hide();
    green_Btn->ScaleTo(0, 0.3f).With(Ease::InOutBack).Delay(1.6f);
    blue_Btn->ScaleTo(0, 0.3f).With(Ease::InOutBack).Delay(1.5f);
    red_Btn->ScaleTo(0, 0.3f).With(Ease::InOutBack).Delay(2);
}

void CountDownTimer::SpeedupBtnOn() { SlideSpeedUpIn(1); }

void CountDownTimer::PrototypSpeedupBtnOff() { SlideSpeedUpOut(); }

void CountDownTimer::SpeedUpProcessOn() {
    OpenOffer();
    // The caption and the condition are optional, so each is tested before use.
    if (offerCaption) offerCaption->SetText("Gift from Dev!");
    if (offerCondition) offerCondition->Hide();
}

void CountDownTimer::PrototypingSpeedupProgressOff() {
    // Called before the end, this does not finish the run itself: the next update that may advance
    // the bar finds it full and calls `EndBar`, which comes through here again.
    progress = 1;
    CloseOfferIfShown();
    isBubbleAllowed = false;
    DrawRating();
}

// The same scale as the preview's number: an index of 2.5 pays 25 points.
void CountDownTimer::RatingSetUp() { AddRating(RoundToInt(ratingEmployeesIndex * pointsPerContribution)); }

void CountDownTimer::RatingSetUpAfterBubbleClick() { AddRating(1); }

void CountDownTimer::AddRating(int points) {
    // The sum stops at the limit of the integer instead of overflowing.
    Record().prototypeDesignRating = SaturatingAdd(Record().prototypeDesignRating, points);
    DrawRating();
    Game::Instance->OnSaveGame();
}

void CountDownTimer::DrawRating() {
    const int rating = Record().prototypeDesignRating;
    ratingFillImg->SetFill(static_cast<float>(rating) / fullRating);
    ratingText->SetText(std::to_string(rating));
}

}  // namespace wm
