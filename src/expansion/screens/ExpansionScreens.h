#pragma once

#include "platform/ui/View.h"

namespace wm {

/// The world map.
void BuildMapScreens();
/// Rocket rockets, spaceport and launches.
void BuildRocketScreens();

/// The pages of the companies panel, each about 1380 by 660. The third is the rocket company's.
Views CompanyPages();

}  // namespace wm
