#pragma once

#include "platform/ui/View.h"

namespace wm {

class UIManager;

/// The buttons and the company's sign, over whichever background is shown.
View OfficeScreen(UIManager& office);
View HomeMenu(UIManager& office);
View NamingScreen(UIManager& office);
/// The prototype on stage.
View PresentationScreen(UIManager& office);
View InvestorsBox(UIManager& office);

}  // namespace wm
