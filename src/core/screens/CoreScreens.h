#pragma once

namespace wm {

/// The whole menu scene.
void BuildMainMenu();
/// In place of the menu while another copy of the game holds the data folder: the player can only quit.
void BuildFolderInUse();
/// Loads the record, then adds top bar, settings, progress screens and effects to the game scene.
void BuildCoreScreens();

}  // namespace wm
