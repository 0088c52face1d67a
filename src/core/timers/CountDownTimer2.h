#pragma once

#include "core/timers/ProgressBar.h"
#include "platform/scene/Global.h"

namespace wm {

/// The production bar, after which the batch goes on sale.
class CountDownTimer2 : public ProgressBar {
public:
    static inline Ref<CountDownTimer2> Instance;
    /// The bar stands still: it has ended, or another screen has paused it.
    static inline Global<bool> isProductionTimerCompleted{true};

    Field<Node> productionInProgress_txt{"productionInProgress_txt"};
    Field<Node> employeesRating{"employeesRating"};
    Field<Node> productionAnim{"productionAnim"};
    Field<Button> earningPanel_Btn{"earningPanel_Btn"};

    /// The seconds that a whole bar takes at the present speed.
    float timeLeft = fullSeconds;

    void ProduceSpeedupBtnOn();
    void ProduceSpeedupBtnOff();
    void ProducingSpeedUpProcessOn();
    /// Grants the speed-up.
    void ProducingSpeedupProgressOff();
    void TimerStop();

private:
    void OnShown() override;
    void Update(float seconds) override;
};

}  // namespace wm
