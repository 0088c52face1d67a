#pragma once

#include "platform/scene/Component.h"

namespace wm {

class MapUpdater : public Component {
public:
    static inline Ref<MapUpdater> Instance;

    void UpdateMapUI();
};

}  // namespace wm
