#pragma once

#include "platform/ui/View.h"

namespace wm {

/// The main menu's launch pad with its rocket, for MainMenuRocketAnimation: 500 by 430, with the ground along its
/// lower edge. The rocket climbs some 330 units, leaning to the right, before it bursts. It blocks no taps.
View RocketIntro();

}  // namespace wm
