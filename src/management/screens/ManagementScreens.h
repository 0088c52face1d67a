#pragma once

#include "platform/ui/View.h"

namespace wm {

/// Month-end notices, the staff panel, the dreams, the ticker and the stock market.
void BuildManagementScreens();

// Pieces of other areas' screens.

/// The staff at work in a building, 0 (the first office) to 4 (the giga factory). It fills a 1600 by 720 scenery.
View StaffFigures(int building);
/// The nine candidates, the chosen one's résumé with `underChoice` below it, and the button "choose", for about
/// 1600 by 590.
View SecretaryPicker(View underChoice = {});
/// "Next payout 23:59:59" on a dark band.
View ChargerPayoutCountdown();
View SharingPayoutCountdown();

}  // namespace wm
