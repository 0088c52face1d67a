#pragma once

namespace wm {

/// The whole menu scene.
void BuildMainMenu();
/// Loads the record, then adds top bar, settings, progress screens and effects to the game scene.
void BuildCoreScreens();

}  // namespace wm
