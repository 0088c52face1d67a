#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The drawer that slides the month's balance down over the office.
class InfoBalanceButton : public Component {
public:
    static constexpr float openY = -145, closedY = 480;

    Field<Node> dreamPanel{"dreamPanel"};  ///< The drawer.

    void InfoBalancePanelOn();
    void InfoBalancePanelOff();

private:
    RoutineId hiding_{};
};

}  // namespace wm
