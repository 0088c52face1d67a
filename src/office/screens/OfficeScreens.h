#pragma once

namespace wm {

/// The office with its buttons, the home menu and the secretary.
void BuildHubScreens();
/// Backgrounds, finance, buildings and news.
void BuildFinanceScreens();

}  // namespace wm
