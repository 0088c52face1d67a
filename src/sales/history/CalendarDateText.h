#pragma once

#include <string>

namespace wm {

/// "5/March/2023": today as the calendar shows it, to date a model or a picture.
std::string CalendarDateText();

}  // namespace wm
