#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Pulls the world map down over the office, and lets it up again.
class MapPanelOnOff : public Component {
public:
    static inline Ref<MapPanelOnOff> Instance;
    static constexpr float openY = -480, closedY = 680;

    Field<Node> mapPanel{"mapPanel"}, mapGrey{"mapGrey"};
    Field<Button> mapBtn{"mapBtn"};
    Field<Node> circlek_effect{"circlek_effect"};        ///< The hand of the first opening.
    Field<Node> circlek_effectBtn{"circlek_effectBtn"};  ///< A glow on the map button.

    void MapPanelOn();
    void MapPanelOff();

private:
    RoutineId hiding_{};
};

}  // namespace wm
