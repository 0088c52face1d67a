#pragma once

#include "platform/ui/View.h"

namespace wm {

/// What lies over what, from the back.
enum class Layer {
    Background,  ///< The office or factory.
    Office,      ///< Its buttons, ticker and drawers.
    HomeMenu,
    Screen,    ///< Full screens: workshop, progress, history, rocket business.
    Panel,     ///< Finance, companies, news and the like.
    SubPanel,  ///< Opened from a panel.
    Map,
    TopBar,
    Settings,
    Reveal,   ///< Prizes, over the top bar.
    Message,  ///< The secretary and her questions.
    Toast,
    Effects,
    Overlay,  ///< Loading, videos, open drop-downs.
};

/// Adds a screen to the scene. Within a layer the later is on top, unless `nudge` (-49 to 49) says otherwise.
Node& Mount(Layer layer, View screen, int nudge = 0);

}  // namespace wm
