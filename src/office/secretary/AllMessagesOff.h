#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Routes a tap on the screen to the message that is waiting for one.
class AllMessagesOff : public Component {
public:
    /// Closes, or turns the page of, the first waiting message in a fixed order. With none it does nothing.
    void AllMessagesClose();
    static bool AnyWaiting();
};

}  // namespace wm
