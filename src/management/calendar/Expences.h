#pragma once

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

/// The game's calendar, with the accounts at each month's end and the slow loss of fans while the office is idle.
class Expences : public Component {
public:
    static inline Ref<Expences> Instance;
    static inline Global<Event<>> OnMonthChanged;
    static inline Global<Event<>> OnYearChanged;

    int timeInterval = 5;  ///< Seconds of play per day.
    Field<Label> dayText{"dayText"}, monthText{"monthText"}, yearText{"yearText"};
    float timer = 0;  ///< What is left of today.
    Field<Node> expensesEffect{"expensesEffect"};
    Field<Node> expensesMessageAlerrt{"expensesMessageAlerrt"};
    Field<Node> incomeMessageAlerrt{"incomeMessageAlerrt"};
    /// Cleared from the choice of a batch size until its sale is booked. Stops the fan drain too.
    bool isTimerAllowed = false;

    int fansTimeInterval = 2;
    /// Cleared while something covers the office.
    bool fansTimer = true;
    float fansActualTime = 0;
    Field<Node> fansEffect{"fansEffect"};
    Field<Label> fansText{"fansText"};

    /// Starts today over.
    void SessionStart();
    void CalculateTime(float seconds);
    void CalculateMonth();
    /// Payroll, rent, the loan's instalment and the insurance premium.
    void Debet();
    /// Shows the other companies' monthly income, which the pending count-up has just booked.
    void Credit();
    void TimeIntervalSetUp();
    /// Draws the date.
    void TextCallFunction();

private:
    void Start() override;
    void Update(float seconds) override;
    void DrainFans(float seconds);
    Routine Expenses();
    Routine Income();

    CountUp pendingCredit_;
};

}  // namespace wm
