#pragma once

// Everything a screen is built from. Components include only the widgets they talk to.
#include "kit/Buttons.h"
#include "kit/DropDown.h"
#include "kit/Layers.h"
#include "kit/Motion.h"
#include "kit/Panels.h"
#include "kit/Theme.h"
#include "kit/Widgets.h"
#include "platform/scene/Emitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
