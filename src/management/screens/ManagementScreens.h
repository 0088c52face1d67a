#pragma once

namespace wm {

/// Calendar, staff, dreams and the stock market.
void BuildManagementScreens();

}  // namespace wm
