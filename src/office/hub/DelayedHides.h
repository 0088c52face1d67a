#pragma once

#include <map>

#include "platform/scene/Component.h"

namespace wm {

/// Hides nodes once they have had time to shrink away, unless they are shown again first.
class DelayedHides {
public:
    /// The waits are routines of `owner`.
    explicit DelayedHides(Component& owner) : owner_(owner) {}

    void Show(Node& node);
    void HideAfter(float seconds, Node& node);

private:
    Component& owner_;
    std::map<const Node*, RoutineId> waits_;
};

}  // namespace wm
