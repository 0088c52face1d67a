#pragma once

#include "platform/ui/View.h"

// The parts that the two scenes' builders put together.
namespace wm {

class MenuManager;
class Phrase;
struct Ramp;
class vfxController;

/// A picture, a few words and a button named "ok", over a dimmed screen.
View Notice(std::string name, const Phrase& title, const Ramp& ramp, std::string_view picture, const Phrase& words,
    Action onOk);

/// The company could not be opened; nothing can be saved. Both scenes have them.
void MountSaveNotices();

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
