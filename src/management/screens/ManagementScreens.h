#pragma once

#include "platform/ui/View.h"

namespace wm {

/// Month-end notices, the staff panel, the dreams with their handle under the top bar, and the stock market.
void BuildManagementScreens();

// Pieces of other areas' screens.

/// "14 March 2031", for under the company's name in the top bar.
View CalendarDate();
/// A red arrow that drops at each loss of fans. It floats at the right end of whatever it is put in.
View FanLossEffect();
/// The strip of quotes, as wide as its parent and `theme::tickerHeight` high. A tap opens the stock market.
View OfficeTicker();
/// The staff at work in a building, 0 (the first office) to 4 (the giga factory). It fills a 1600 by 720 scenery.
View StaffFigures(int building);
/// The nine candidates, the chosen one's résumé and the buttons "choose" and "continue". It fills a large window.
View SecretaryPicker(Action onContinue);
/// "Next payout 23:59:59" on a dark band.
View ChargerPayoutCountdown();
View SharingPayoutCountdown();

}  // namespace wm
