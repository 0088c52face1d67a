#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sales/rating/PartTiers.h"

namespace wm {

struct SaveData;

/// What a ride-hailing company asks of a supplier, and what it pays.
struct Partner {
    std::string_view name;  ///< Empty for the player's own sharing company.
    PartTiers tiers;
    float coinsToSign;
    float smallestBatch;
    float largestBatch;
    float price;
    float restHours;
};

inline constexpr int partnerCount = 11;
inline constexpr int ownSharingPartner = 10;
/// The partner whose card the contract screen opens on.
inline constexpr int defaultPartner = 9;

/// In the order of the record's flags, `family::isPartnerInProgress` and `family::isPartnerClosedAndTimerOn`.
extern const std::array<Partner, partnerCount> partners;

/// The partner of the running contract.
std::optional<int> RunningPartner(const SaveData& record);
/// Also the name of the bikes built for it.
std::string PartnerName(int partner, const SaveData& record);
std::string PartnerTitle(int partner, const SaveData& record);
std::string PartnerLogo(int partner);

enum class Standing { Signable, LacksResearch, LacksCoins, InProgress, OtherContractRuns, Resting };
Standing StandingWith(int partner, const SaveData& record);

/// What walking away from a contract costs a company with these coins.
float ContractPenalty(float coins);
/// Ends the running contract with the penalty and no rest. False, and nothing changes, when none runs.
bool BreakContract(SaveData& record);
/// Ends the running contract with the record's batch delivered. Gives the partner, who now rests.
std::optional<int> DeliverContract(SaveData& record);

}  // namespace wm
