#pragma once

namespace wm {

/// The world map.
void BuildMapScreens();
/// Rocket lab, spaceport and launches.
void BuildRocketScreens();

}  // namespace wm
