/*
 * Stops the wait stored for a node before showing it or starting another, so an outdated wait
 * can't hide it.
 */
#include "office/hub/DelayedHides.h"

#include "platform/scene/Node.h"

namespace wm {

void DelayedHides::Show(Node& node) {
    owner_.StopRoutine(waits_[&node]);
    node.Show();
}

void DelayedHides::HideAfter(float seconds, Node& node) {
    RoutineId& wait = waits_[&node];
    owner_.StopRoutine(wait);
    wait = owner_.After(seconds, [target = Ref<Node>(&node)] { target->Hide(); });
}

}  // namespace wm
