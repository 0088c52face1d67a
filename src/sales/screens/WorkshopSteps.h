#pragma once

#include "platform/ui/View.h"

// The parts of the workshop that belong to selling. Each wires itself to the workshop's operations.
namespace wm {

/// The price step's controls, laid over the workshop's bike: a card down the right side (440 wide) and a dock along the
/// bottom (240 high) with the slider and "next". It fills the room under the top bar and the step strip, and is
/// visible: put it inside `sellSetUpNewBike`, beside the back button.
View PriceStep();

/// The share step and the final panel, with a backdrop and a bike of their own. It fills the screen, starts hidden and
/// puts itself in the workshop's `bgShareImage` and `share_Panel`: put it on top of the workshop's other steps.
View ShareStep();

/// The checklist of a running contract, which drops from the top edge. It fills the screen but is unseen and lets
/// touches through until a contract shows it: put it on top of the part step.
View ContractChecklist();

}  // namespace wm
