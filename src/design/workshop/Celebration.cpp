/*
 * Picks one of three star effects by step; zero and negative steps count as the first.
 */
#include "design/workshop/Celebration.h"

#include "core/effects/vfxController.h"

namespace wm {

void CelebrateWithStars(int step) {
    vfxController& effects = *vfxController::Instance;
    if (step <= 1) {
        effects.FxStar1();
    } else if (step == 2) {
        effects.FxStar2();
    } else {
        effects.FxStar3();
    }
}

}  // namespace wm
