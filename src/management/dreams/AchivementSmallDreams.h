#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The album of the dreams lived so far.
class AchivementSmallDreams : public Component {
public:
    static constexpr float openY = -480, closedY = 680;

    Field<Node> dreamPanel{"dreamPanel"};
    Field<Node> circlekDreamTut_effect{"circlekDreamTut_effect"};

    void DreamPanelOn();
    void DreamsPanelOff();
};

}  // namespace wm
