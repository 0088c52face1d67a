#pragma once

#include "platform/scene/Routine.h"

namespace wm {

class Node;

/// Springs a notice up from scale 0, leaves it to be read and shrinks it away again.
Routine FlashNotice(Node* notice);

}  // namespace wm
