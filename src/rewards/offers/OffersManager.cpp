/*
 * Pays the coins and hearts of the offers through count-ups, one for each row of the Grants table.
 * A row names a flag, the value that marks it as queued, and how to work out the amounts. Queue
 * sets the flag and starts the count-up, while Update picks up flags that were set elsewhere;
 * booking turns the flag back. Rows tied to a box stay out of that polling and go through
 * BookWithBox first and Queue later. The rest sets up the offer cards and keeps the rocket file in
 * step with the company.
 */
#include "rewards/offers/OffersManager.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/finance/InfoPanel.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/offers/DailyDealsTimer.h"

namespace wm {
namespace {

constexpr float countUpSeconds = 3;

}  // namespace

// One row of the table. Each amount is the units times its rate, and a negative rate is a price.
struct OffersManager::Grant {
    GrantFlag flag;
    bool queued;  ///< The flag's value while the grant is under way.
    int (*units)(const OffersManager&);
    float coinsPerUnit;
    float heartsPerUnit;
    // Such a row is started by BookWithBox alone: polling passes over it, and Queue merely
    // releases its count-up.
    bool isBookedWithBox = false;
};

const std::array<OffersManager::Grant, OffersManager::grantCount>& OffersManager::Grants() {
    using Self = OffersManager;
    constexpr auto offerPrice = [](const Self&) { return Record().rocketCard_HeartPrice_dailyOffer; };
    constexpr auto deal = [](const Self&) { return Prefs().GetInt(dealAmountKey); };
    constexpr auto goldCard = [](const Self& self) { return self.goldCardSum; };
    constexpr auto heartCard = [](const Self& self) { return self.heartCardSum; };
    constexpr auto one = [](const Self&) { return 1; };
    // A row's position is also its place in countUps_. The "Collected" flags are queued while
    // false, the others while true. isCoinsBuy10M has one unit, so it gives 10,000,000 coins for
    // 500 hearts. The table is static because references to its rows outlive the call.
    static constexpr std::array<Grant, grantCount> grants{{
        {&Self::isRocketCard_DailyOffer_CanChargeHearts, true, offerPrice, 0, -1},
        {&Self::isFreeCoinsCollected, false, deal, 1, 0},
        {&Self::isFreeHeartCollected, false, deal, 0, 1},
        {&Self::isFreeBackpackCoinsCollected, false, goldCard, 1, 0, true},
        {&Self::isFreeBackpackHeartsCollected, false, heartCard, 0, 1, true},
        {&Self::isBuyBackpackCollected, false, goldCard, 1, 0, true},
        {&Self::isCoinsBuy1MAds, true, one, 1'000'000, 0},
        {&Self::isCoinsBuy1M, true, one, 1'000'000, -100},
        {&Self::isCoinsBuy10M, true, one, 10'000'000, -500},
        {&Self::isCoinsBuy50M, true, one, 50'000'000, -1'000},
        {&Self::isCoinsBuy100M, true, one, 100'000'000, -5'000},
    }};
    return grants;
}

void OffersManager::Start() {
    isBuyBackpack = isBuyFreeBackpack = false;
    // True means queued for these four, so a value left set would start an exchange at the next
    // Update.
    isCoinsBuy1M = isCoinsBuy10M = isCoinsBuy50M = isCoinsBuy100M = false;
    rewardsTimer->isCanUpdateUI = false;

    if (!rocketSaveLoadData->HasSavedFile()) return;
    if (Record().isRocketCompanyName) {
        rocketSaveLoadData->LoadRocketData();
    } else if (Game::Instance->companyFile == CompanyFile::unreadable) {
        // The company that could not be opened may well own these rockets. They stay, and so does a copy once the fresh
        // company that follows clears them.
        rocketSaveLoadData->KeepCopy();
    } else {
        // The company file was not unreadable, so the record can be relied on: without a rocket
        // company there are no rockets to keep.
        rocketSaveLoadData->ClearData();
    }
}

void OffersManager::Update(float) { StartQueuedGrants(); }

void OffersManager::OnSceneEnding() {
    // The box is settled first and guarded, so a failure caught there does not keep the grants
    // below from being paid.
    Guarded([this] { SettleOpenBox(); });
    // These grants were still waiting for their delay. They are queued at once, without their
    // effects, and the exchange leaves the list empty.
    for (GrantFlag flag : std::exchange(promised_, {})) Queue(flag);
    StartQueuedGrants();
    // Comes last, so that it also finishes the count-ups that the lines above have started.
    for (CountUp& countUp : countUps_) countUp.Finish();
}

void OffersManager::Initialize() {
    smallClaimRewardPanel_Shadow->onTap.Replace([this] { SmallClaimRewardPanelOff(); });
    // A box that is already open keeps its state.
    if (!openKind_) ResetBox();

    // One flag decides for the daily card and both rocket cards, so they become available and
    // unavailable together.
    if (dailyDealsTimer->canClaimReward) {
        ActivateDeals();
    } else {
        DeActivateCard();
        DeActivateRocketCards(0);
        DeActivateRocketCards(1);
    }
}

std::string OffersManager::FormatNumber(float value) { return Compact(value); }

void OffersManager::StartQueuedGrants() {
    for (int index = 0; index < grantCount; ++index) {
        const Grant& grant = Grants()[index];
        if (grant.isBookedWithBox) continue;
        // The flag keeps its queued value until the booking. Without the test for a running
        // count-up, the same grant would be started again on the next frame.
        if (this->*grant.flag == grant.queued && !countUps_[index].IsRunning()) StartGrant(grant, countUps_[index]);
    }
}

void OffersManager::StartGrant(const Grant& grant, CountUp& countUp, bool isBooked) {
    const auto units = static_cast<float>(grant.units(*this));
    const float coins = units * grant.coinsPerUnit;
    // An offer price of 300 with a rate of -1 gives -300 hearts, which the test below reads as a
    // cost of 300.
    const float hearts = units * grant.heartsPerUnit;
    // Sets the flag to its idle value whichever way round it works. The row is captured by
    // reference, so it must come from the static table and not from a local copy. When the hearts
    // do not suffice, this is all that happens, and the exchange lapses without coins.
    const auto dequeue = [this, &grant] { this->*grant.flag = !grant.queued; };

    // An exchange is queued a moment after its test, and the hearts may have been spent in between.
    if (hearts < 0 && !Game::Instance->HasEnoughHearts(-hearts)) return dequeue();

    countUp.Start({.seconds = countUpSeconds,
        .coins = coins,
        .hearts = hearts,
        .book = dequeue,
        .then = [] { InfoPanel::Instance->UpdateInfoUI(); },
        .isBooked = isBooked});
}

CountUp& OffersManager::CountUpOf(GrantFlag flag) {
    // The flag has to be in the table; for an unknown one the search would give a place past the
    // last count-up.
    return countUps_[ranges::find(Grants(), flag, &Grant::flag) - Grants().begin()];
}

void OffersManager::BookWithBox(GrantFlag flag) {
    StartGrant(*ranges::find(Grants(), flag, &Grant::flag), CountUpOf(flag), true);
}

/// Books the last grant of this kind, if it is still counting, so that the two are not taken for one.
void OffersManager::Queue(GrantFlag flag) {
    const auto grant = ranges::find(Grants(), flag, &Grant::flag);
    CountUp& countUp = CountUpOf(flag);
    // BookWithBox has already started this one as booked, so neither the flag nor the amount is
    // touched again.
    if (grant->isBookedWithBox) return countUp.Release();
    // Must come before the flag is set: booking the earlier grant turns the flag back, which would
    // wipe out the new request.
    countUp.Finish();
    this->*flag = grant->queued;
    StartGrant(*grant, countUp);
}

void OffersManager::QueueLater(GrantFlag flag, float seconds, Node& effect) {
    // Noted before the delay starts, so that OnSceneEnding can still pay the grant if the scene
    // closes first.
    promised_.push_back(flag);
    After(seconds, [this, flag, &effect] {
        // Removes a single entry, so a second promise of the same flag keeps its own. The effect
        // node is held by reference and has to outlive the delay.
        promised_.erase(ranges::find(promised_, flag));
        effect.Show();
        Queue(flag);
    });
}

// A failure of the rocket file is logged where it happens. It must not cut a purchase or a reveal short.

void OffersManager::ReloadRocketData() {
    try {
        rocketSaveLoadData->ReloadIfSaved();
    } catch (const std::exception&) {
        return;
    }
}

void OffersManager::AddRocketUpgrades(int cards) {
    // A reference, so the sum is written into the data of upgradeItemsSystem itself and not into a
    // copy.
    int& owned = upgradeItemsSystem->rocketItemsData.upgradeCardsCurrent;
    owned = SaturatingAdd(owned, cards);
    CreateFolder(RocketSaveLoadData::Folder());
    try {
        rocketSaveLoadData->SaveRocketData();
    } catch (const std::exception&) {
        // The added cards stay in memory even when the file could not be written.
        return;
    }
}

}  // namespace wm
