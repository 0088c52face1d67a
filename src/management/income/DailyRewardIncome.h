/*
 * Declares the daily payout component, which holds two Source records with the same shape and runs
 * one set of private functions over both. The public methods come in pairs that merely choose the
 * record. A Source refers to the static flag and the label of its kind, so results written through
 * it show up in the members that other code reads.
 */
#pragma once

#include <optional>

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// Pays for the charging stations and sharing branches on the map, once in 24 hours of real time.
class DailyRewardIncome : public Component {
public:
    static inline Ref<DailyRewardIncome> Instance;
    // Written by UpdateState through Source::canClaim. Since Claim refreshes it after stamping, it
    // is true just briefly while a payout goes through.
    static inline Global<bool> chargerCanClaimReward;
    static inline Global<bool> sharingCanClaimReward;

    Field<Label> chargerIncomText{"chargerIncomText"}, sharingIncomText{"sharingIncomText"};
    Field<Node> incomeMessageAlert{"incomeMessageAlert"};
    Field<Label> incomeMessageAlertAmount{"incomeMessageAlertAmount"};

    std::optional<TimeStamp> chargerLastClaimTime() const { return charger_.lastClaim.Get(); }
    std::optional<TimeStamp> sharingLastClaimTime() const { return sharing_.lastClaim.Get(); }
    bool isChargerIncome() const { return charger_.payout.IsRunning(); }
    bool isSharingIncome() const { return sharing_.payout.IsRunning(); }

    /// Each starts a check that repeats every second. A source that has never paid pays at once.
    void StartChargerOfflineIncomeTimer();
    void StartSharingOfflineIncomeTimer();
    void ChargerUpdateRewardsState() { UpdateState(charger_); }
    void SharingUpdateRewardsState() { UpdateState(sharing_); }
    void UpdateChargerRewardsUI() { UpdateUI(charger_); }
    void UpdateSharingRewardsUI() { UpdateUI(sharing_); }
    // Claim does not look at the time left: a call here pays and restarts the wait at once.
    void ChargerClaimReward() { Claim(charger_); }
    void SharingClaimReward() { Claim(sharing_); }

private:
    struct Source {
        StoredStamp lastClaim;
        // A function, not a number, so Amount() counts the units anew at each call and sees those
        // bought meanwhile.
        int (*units)();
        double coinsPerUnit;
        // This and countdown are references, so a copied Source would still write to the same flag
        // and label.
        bool& canClaim;
        Field<Label>& countdown;
        CountUp payout = {};

        double Amount() const { return units() * coinsPerUnit; }
        double SecondsLeft() const;
    };

    static int Stations();
    static int Branches();

    void Start() override;
    Routine RewardsStateUpdater(Source* source);
    void UpdateState(Source& source);
    void UpdateUI(Source& source);
    void Claim(Source& source);
    Routine Income(double amount);

    // Four stations, for example, bring 4 * 3,000,000 = 12,000,000 coins a day, four branches
    // 4,000,000.
    Source charger_{
        StoredStamp("chargerLastClaimedTime"), Stations, 3'000'000, chargerCanClaimReward, chargerIncomText};
    Source sharing_{
        StoredStamp("sharingLastClaimedTime"), Branches, 1'000'000, sharingCanClaimReward, sharingIncomText};
};

}  // namespace wm
