#pragma once

#include "rewards/offers/ClaimTimer.h"

namespace wm {

/// The one cooldown that the daily deal and both rocket offers share.
class DailyDealsTimer : public ClaimTimer {
public:
    DailyDealsTimer() : ClaimTimer(LastTimeDailyDealsChange, claimCoolDown, canClaimReward, statusShopDailyDeals) {}

    Field<Label> statusShopDailyDeals{"statusShopDailyDeals"};
    bool canClaimReward = false;
    float claimCoolDown = 24;  ///< Hours.
    const StoredStamp LastTimeDailyDealsChange{"LastTimeDailyDealsChanged"};

    void RestartTimer() { Restart(); }

private:
    void Start() override;
    void OnReady() override;
};

}  // namespace wm
