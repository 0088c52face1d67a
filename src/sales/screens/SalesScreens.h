#pragma once

namespace wm {

/// Reviews, batch size, the sales run, contracts and the history.
void BuildSalesScreens();

}  // namespace wm
