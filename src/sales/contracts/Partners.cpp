/*
 * Holds the partners' terms and the rules of a contract's life, working on the record alone
 * without touching the screen. StandingWith decides whether a partner can be signed. A contract
 * then ends either through BreakContract, with a penalty and no rest, or through DeliverContract,
 * which sets the partner resting. The index of a partner is the same in the table and in the
 * record's flags, so reordering rows would attach saved flags to other partners.
 */
#include "sales/contracts/Partners.h"

#include <algorithm>
#include <cctype>

#include "core/record/SaveDataFamilies.h"
#include "expansion/companies/CompanyRules.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"

namespace wm {

// clang-format off
const std::array<Partner, partnerCount> partners{{
    // name   tiers      to sign    batch         price rest
    {"Bolt",  {4, 4, 4}, 5'000'000, 1000, 50'000, 6500, 2.0f},
    {"Uber",  {3, 3, 3}, 5'000'000, 1000, 45'000, 5900, 1.9f},
    {"Uklon", {3, 2, 3}, 5'000'000, 1000, 40'000, 5400, 1.8f},
    {"Gojek", {3, 3, 3}, 5'000'000, 1000, 20'000, 5500, 1.7f},
    {"Didi",  {2, 2, 2}, 5'000'000, 1000, 10'000, 4200, 1.6f},
    {"Lyft",  {2, 1, 1}, 5'000'000, 1000, 10'000, 3700, 1.5f},
    {"Gett",  {2, 1, 1}, 5'000'000, 1000, 5'000,  3800, 1.4f},
    {"Grab",  {1, 1, 1}, 5'000'000, 1000, 4'000,  3700, 1.3f},
    {"Via",   {1, 0, 0}, 500'000,   100,  2'000,  3400, 1.2f},
    {"Curb",  {1, 0, 0}, 500'000,   100,  1'000,  3500, 1.0f},
    {"",      {4, 4, 4}, 5'000'000, 1000, 25'000, 3000, 2.2f},
}};
// clang-format on

std::optional<int> RunningPartner(const SaveData& record) {
    // Without a running contract the loop does not start. A contract with no partner marked gives
    // an empty result too, so callers must check it.
    for (int partner = 0; record.isContractOn && partner < partnerCount; ++partner) {
        if (family::isPartnerInProgress.Of(record, partner)) return partner;
    }
    return std::nullopt;
}

std::string PartnerName(int partner, const SaveData& record) {
    return partner == ownSharingPartner ? record.sharingCompanyName.Text() : std::string(partners.at(partner).name);
}

std::string PartnerTitle(int partner, const SaveData& record) {
    std::string name = PartnerName(partner, record);
    if (partner != ownSharingPartner) {
        // The letter is taken as unsigned because toupper is undefined for negative values other
        // than EOF. The player's own company name keeps its spelling.
        ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    }
    return name + " Company";
}

std::string PartnerLogo(int partner) { return "sales/partner-" + std::to_string(partner); }

Standing StandingWith(int partner, const SaveData& record) {
    // The order of the tests matters: a running contract hides a partner's rest, and missing
    // research is reported before missing coins.
    if (record.isContractOn) {
        return family::isPartnerInProgress.Of(record, partner) ? Standing::InProgress : Standing::OtherContractRuns;
    }
    if (family::isPartnerClosedAndTimerOn.Of(record, partner)) return Standing::Resting;

    const Partner& terms = partners.at(partner);
    // Each demanded tier must be owned itself; owning a higher one does not count.
    const bool ownsTiers = family::isFrame.Of(record, terms.tiers[framePart]) &&
        family::isBattery.Of(record, terms.tiers[batteryPart]) && family::isEngine.Of(record, terms.tiers[enginePart]);
    if (!ownsTiers) return Standing::LacksResearch;
    return record.coinsCost >= terms.coinsToSign ? Standing::Signable : Standing::LacksCoins;
}

float ContractPenalty(float coins) {
    constexpr float alwaysLeft = 200'000;
    for (const float penalty : {5'000'000.0f, 2'000'000.0f}) {
        // The larger penalty is tried first, and each applies only if 200,000 coins remain.
        // 5,200,000 coins pay 5,000,000, 5,199,999 pay 2,000,000, and 2,199,999 pay nothing.
        if (coins >= penalty + alwaysLeft) return penalty;
    }
    return 0;
}

bool BreakContract(SaveData& record) {
    if (!std::exchange(record.isContractOn, false)) return false;
    // Clears every partner's flag, so none is left marked when the next contract is signed.
    for (int partner = 0; partner < partnerCount; ++partner) family::isPartnerInProgress.Of(record, partner) = false;
    record.coinsCost -= ContractPenalty(record.coinsCost);
    return true;
}

std::optional<int> DeliverContract(SaveData& record) {
    // Has to be read before isContractOn is cleared, as the search depends on that flag.
    const std::optional<int> partner = RunningPartner(record);
    record.isContractOn = false;
    if (!partner) return std::nullopt;

    family::isPartnerInProgress.Of(record, *partner) = false;
    family::isPartnerClosedAndTimerOn.Of(record, *partner) = true;
    // Bikes built for the player's own company join its fleet as whole bikes, and the batch also
    // counts towards new branches.
    if (partner == ownSharingPartner) {
        record.myFleetAmount = SaturatingAdd(record.myFleetAmount, FloorToInt(record.copiesToDevelop));
        record.newSharingBranches += record.copiesToDevelop / company::bikesPerBranch;
    }
    return partner;
}

}  // namespace wm
