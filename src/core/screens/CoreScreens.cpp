/*
 * Assembles the game scene layer by layer. The record is loaded before any view is built, and the
 * effects controller gets its templates before the empty screen that becomes its stage is mounted.
 */
#include "core/screens/CoreScreens.h"

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/screens/CoreViews.h"
#include "core/sound/GameSoundsData.h"
#include "kit/Kit.h"

namespace wm {

void BuildCoreScreens() {
    The<Game>().SavedLevel();
    The<GameSoundsData>();

    Mount(Layer::Office, ProgressScreens(), 10);
    Mount(Layer::Office, BankruptBanner(), 20);
    Mount(Layer::TopBar, TopBarView());
    Mount(Layer::Settings, GameSettingsPanel());
    Mount(Layer::Settings, RenamePanel());
    Mount(Layer::Toast, OfflineNotice());
    MountSaveNotices();

    auto& effects = The<vfxController>();
    DefineEffects(effects);
    Mount(Layer::Effects, Screen("effects").Into(effects.stage));
}

}  // namespace wm
