#pragma once

#include "platform/ui/View.h"

// The parts of the workshop that belong to selling. Each wires itself to the workshop's operations.
namespace wm {

/// The price slider, what buyers make of it, and "next". It fills the room under the top bar, like the other steps.
View PriceStep();

/// The share step and the final panel, with a backdrop and a bike of their own. It fills the screen, starts hidden and
/// puts itself in the workshop's `bgShareImage` and `share_Panel`: put it on top of the workshop's other steps.
View ShareStep();

/// The checklist of a running contract, which drops from the top edge. It fills the screen but is unseen and lets
/// touches through until a contract shows it: put it on top of the part step.
View ContractChecklist();

}  // namespace wm
