/*
 * Joins the texts of the calendar's day, month and year labels with slashes, so the labels must
 * already hold today's date when this is called.
 */
#include "sales/history/CalendarDateText.h"

#include "management/calendar/Expences.h"
#include "platform/ui/Label.h"

namespace wm {

std::string CalendarDateText() {
    const Expences& calendar = *Expences::Instance;
    return calendar.dayText->PlainText() + "/" + calendar.monthText->PlainText() + "/" + calendar.yearText->PlainText();
}

}  // namespace wm
