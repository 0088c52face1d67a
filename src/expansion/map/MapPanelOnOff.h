#pragma once

#include "platform/scene/Component.h"

namespace wm {

class MapPanelOnOff : public Component {
public:
    static inline Ref<MapPanelOnOff> Instance;

    void MapPanelOn();
};

}  // namespace wm
