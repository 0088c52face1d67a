/*
 * Gives out the technologies of one tier by index. Grant changes the record and saves it, Announce
 * brings the screens into line, and OnShopOfferClicked does both in that order. Announce changes
 * no ownership itself, so a caller that uses the two apart has to grant first. The constructor
 * fills shopItemsList from the same list that Grant reads, which keeps pictures and prizes at
 * matching positions.
 */
#include "rewards/boxes/TierShop.h"

#include <stdexcept>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/companies/SharingCompanyManager.h"
#include "expansion/companies/SuperChargerManager.h"
#include "office/buildings/Premises.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/secretary/Dialogues.h"
#include "rewards/boxes/Technology.h"

namespace wm {
namespace {

/// Brings the screens that show the new property up to date.
void AnnouncePrize(const Technology& prize) {
    switch (prize.kind) {
        case Technology::Building:
            // The card was its celebration; the office holds no second one.
            family::isLevelVfx[buildings.at(prize.number).level] = true;
            // Comes after the mark is set, so that whatever this update reads already finds it.
            InfoButtonsManager::Instance->FactoriesUpdate();
            break;
        case Technology::Store:
            OpenCloseNewBikePanel::Instance->WellDoneOnOff();
            InfoButtonsManager::Instance->StoresUpdate();
            break;
        case Technology::Station:
            SuperChargerManager::Instance->SuperchargerUpdateUI();
            // Stations and fleets are the two kinds that Acquire also counts as new, and the two
            // that go on to the dialogue.
            Dialogues::Instance->SetupObjectOnTheMapOn();
            break;
        case Technology::Fleet:
            SharingCompanyManager::Instance->SharingUpdate();
            Dialogues::Instance->SetupObjectOnTheMapOn();
            break;
        case Technology::Insurance:
            OpenCloseNewBikePanel::Instance->WellDoneOnOff();
            InfoButtonsManager::Instance->InsuranceUpdate();
            break;
        default: break;
    }
}

}  // namespace

TierShop::TierShop(Rarity tier) : tier_(tier) {
    // Entries go in whether they are owned or not. Leaving out the owned ones would shift the
    // positions, and an index would no longer mean the same prize here and in Grant.
    for (const Technology& technology : TechnologyOf(tier)) {
        const CardFace face = technology.Face();
        shopItemsList.push_back({face.itemIcon, face.itemName});
    }
}

TierShop& TierShop::Of(Rarity tier) {
    switch (tier) {
        case Rarity::Rare: return *RareShop::Instance;
        case Rarity::Epic: return *EpicShop::Instance;
        case Rarity::Legend: return *LegendShop::Instance;
        default: throw std::out_of_range("The casual tier has no shop");
    }
}

void TierShop::Grant(int itemIndex) {
    const std::span<const Technology> list = TechnologyOf(tier_);
    // std::ssize is signed, so a negative index compares correctly. The epic list has 12 entries:
    // 0 to 11 are acquired, while -1 and 12 change nothing. IsOnOffer is not asked here; choosing
    // an entry that is still on offer is up to the caller.
    if (itemIndex >= 0 && itemIndex < std::ssize(list)) list[itemIndex].Acquire();
    // Follows Acquire so that the prize is in the record when it is saved. It also runs when the
    // index matched nothing.
    Game::Instance->OnSaveGame();
}

void TierShop::Announce(int itemIndex) const {
    const std::span<const Technology> list = TechnologyOf(tier_);
    // The same bounds as in Grant, so an index that granted nothing announces nothing.
    if (itemIndex >= 0 && itemIndex < std::ssize(list)) AnnouncePrize(list[itemIndex]);
}

void TierShop::OnShopOfferClicked(int itemIndex) {
    Grant(itemIndex);
    Announce(itemIndex);
}

}  // namespace wm
