#pragma once

#include <vector>

#include "core/timers/ProgressBar.h"
#include "platform/scene/Global.h"
#include "platform/services/Audio.h"

namespace wm {

/// The prototyping bar: a minute in which three quality factors and the design rating grow, then five seconds in
/// which the errors are worked off.
class CountDownTimer : public ProgressBar {
public:
    static inline Ref<CountDownTimer> Instance;
    /// The bar stands still: it has ended, or another screen has paused it.
    static inline Global<bool> isTimerCompleted{true};
    /// The prototype effects are to start at the next frame.
    static inline Global<bool> isVfxTimer{false};
    static inline Global<bool> isBubbleAllowed{false};

    /// Each carries a ProtoypeVfx.
    std::vector<Ref<Node>> prototypeVfx;
    std::vector<Ref<Node>> employeesVfx;
    Field<Node> prototypeBubbleVfx{"prototypeBubbleVfx"};
    Field<Node> errorVfx{"errorVfx"};
    Field<Node> green_Btn{"green_Btn"}, blue_Btn{"blue_Btn"}, red_Btn{"red_Btn"};
    Field<Graphic> greenFillImg{"greenFillImg"}, blueFillImg{"blueFillImg"}, redFillImg{"redFillImg"},
        ratingFillImg{"ratingFillImg"};
    Field<Label> greenText{"greenText"}, blueText{"blueText"}, redText{"redText"}, ratingText{"ratingText"};
    /// The offer's caption, and its way of paying, which a prototype does without.
    Ref<Label> offerCaption;
    Ref<Node> offerCondition;
    Voice prototypeSound{};

    float greenIndex = 0, blueIndex = 0, redIndex = 0;
    /// The staff's contribution; ten times it is added to the design rating.
    float ratingEmployeesIndex = 0;
    float ratingIndex = 0;
    float progressError = 1;
    bool isErrorsTimer = false;
    bool isErrorVfx = false;

    void ProcessButtonsOn();
    void EmployeeRating();
    void DesignImgAndBankMessageOn();
    void StartVfxAfterBankDeal();

    void SpeedupBtnOn();
    void PrototypSpeedupBtnOff();
    void SpeedUpProcessOn();
    /// Fills the bar, which then ends at the next frame.
    void PrototypingSpeedupProgressOff();

    void RatingSetUp();
    void RatingSetUpAfterBubbleClick();
    void DrawRating();
    void TimerStop();

private:
    void OnShown() override;
    void OnHidden() override;
    void Update(float seconds) override;

    void AdvanceBar(float seconds);
    void DrawProgress();
    void EndBar();
    void AdvanceErrors(float seconds);
    void AddRating(int points);

    bool hasEnded_ = false;
};

}  // namespace wm
