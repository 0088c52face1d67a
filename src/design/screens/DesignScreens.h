#pragma once

namespace wm {

/// The workshop and its shops.
void BuildDesignScreens();

}  // namespace wm
