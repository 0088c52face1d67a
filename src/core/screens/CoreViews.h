#pragma once

#include "platform/ui/View.h"

// The parts that the two scenes' builders put together.
namespace wm {

class MenuManager;
class vfxController;

/// The moor at sunrise, behind every page of the menu.
View MenuScenery();
View MenuSettingsPage(MenuManager& menu);

View TopBarView();
View BankruptBanner();
View OfflineNotice();
View GameSettingsPanel();
View RenamePanel();
/// Both lie over the office.
View ProgressScreens();
void DefineEffects(vfxController& effects);

}  // namespace wm
