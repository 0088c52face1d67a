#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The player's best scores and achievements on this device.
class ScoresPanel : public Component {
public:
    static inline Ref<ScoresPanel> Instance;

    Field<Node> panel{"panel"};

    void Open();
    void Close();
};

}  // namespace wm
