/*
 * Runs the panels for buildings, stores, insurance, companies and contracts. Opening waits for a
 * short delay, then shows the panel, scales it in and runs a callback; closing scales it out and
 * hides it later through the same helper that showed it. Panels with several pages also get a
 * timed tour. Purchases change the save record first, and the listings and insurance controls are
 * then drawn from that record.
 */
#include "office/finance/InfoButtonsManager.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/buildings/Premises.h"
#include "office/finance/FinanceRules.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/OfficeManners.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "sales/contracts/ContractManager.h"

namespace wm {
namespace {

// The contract panels also wait this long before they shrink.
constexpr float openDelay = 0.3f;

/// Whatever is owned loses its buy button and its lock, and unlocks the next.
template <class Table, class Listings>
void MarkOwned(const Table& table, const Listings& listings) {
    // Table and listings must run in the same order, and there must be a listing for every table
    // entry, since the table's index is used for both.
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (!(Record().*table[index].isOwned)) continue;
        listings[index].buy_btn->Hide();
        listings[index].bought_img->Show();
        if (listings[index].lock_btn) listings[index].lock_btn->Hide();
        // The last entry has no successor. The next lock needs no null check, because only the
        // first listing goes without one. Owning the first of two stores therefore frees the
        // second for sale.
        if (index + 1 < table.size()) listings[index + 1].lock_btn->Hide();
    }
}

}  // namespace

/// A panel's list opens with a peek at its second page, to show that there is more than one.
struct InfoButtonsManager::Tour {
    // Null leaves the redraw out, as the companies panel does.
    void (InfoButtonsManager::*redraw)() = nullptr;
    float peekSeconds = 0.5f;
    int finalPage = 0;
};

void InfoButtonsManager::Open(Node& panel, const Action& onShown) {
    // The callback is copied into the delayed call, but the panel is held by reference and must
    // still exist when the delay ends. An empty callback is allowed.
    After(openDelay, [this, &panel, onShown] {
        hides_.Show(panel);
        office::ScaleIn(panel);
        if (onShown) onShown();
    });
}

void InfoButtonsManager::OpenAndTour(Node& panel, PagedScrollList& pages, Tour tour) {
    // Times count from the press: the panel appears at 0.3 seconds, the redraw follows at 0.5,
    // page 1 shows at 0.8 and the final page at 1.3. The insurance tour, with its shorter peek,
    // ends at 1.1.
    constexpr float redrawAt = 0.5f, peekAt = 0.8f;
    InfoPanel::Instance->ButtonClick();
    Open(panel, [] { Game::Instance->UpdateUI(); });
    if (tour.redraw) After(redrawAt, [this, tour] { (this->*tour.redraw)(); });
    After(peekAt, [&pages] { pages.GoToPanel(1); });
    After(peekAt + tour.peekSeconds, [&pages, tour] { pages.GoToPanel(tour.finalPage); });
}

void InfoButtonsManager::Shrink(Node& panel, float delay) {
    office::ScaleOut(panel, 0.3f, delay);
    // Hiding waits half a second beyond the delay to leave time for the shrinking. A contract
    // panel, with its delay of 0.3, is hidden at 0.8 seconds.
    hides_.HideAfter(delay + 0.5f, panel);
}

void InfoButtonsManager::Close(Node& panel, float delay) {
    SoundManager::PlaySound(Sound::MenuOut);
    Shrink(panel, delay);
}

void InfoButtonsManager::FactoriesOn() {
    OpenAndTour(*factoriesPanel, *factoryScrollSnap, {.redraw = &InfoButtonsManager::FactoriesUpdate});
}

void InfoButtonsManager::StoresOn() {
    OpenAndTour(*storesPanel, *storeScrollSnap, {.redraw = &InfoButtonsManager::StoresUpdate});
}

void InfoButtonsManager::InsuranceOn() {
    OpenAndTour(
        *insurancePanel, *insuranceScrollSnap, {.redraw = &InfoButtonsManager::InsuranceUpdate, .peekSeconds = 0.3f});
}

void InfoButtonsManager::MyCompaniesOn() { OpenAndTour(*myCompaniesPanel, *myCompanyScrollSnap, {}); }

void InfoButtonsManager::MyCompanieSpaceMissionOn() {
    Dialogues::Instance->SpaceCompanyNotPurchasedYetOff();
    // This tour ends on the rocket company's page, where the others return to page 0.
    OpenAndTour(*myCompaniesPanel, *myCompanyScrollSnap, {.finalPage = spaceCompanyPage});
}

void InfoButtonsManager::FactoriesOff() { Close(*factoriesPanel); }
void InfoButtonsManager::StoresOff() { Close(*storesPanel); }
void InfoButtonsManager::InsuranceOff() { Close(*insurancePanel); }
void InfoButtonsManager::MyCompaniesOff() { Close(*myCompaniesPanel); }
void InfoButtonsManager::ShopOnlineOff() { Close(*shopOnlinePanel); }

void InfoButtonsManager::AfterMessageNoMoney() {
    for (Node* panel : {&*factoriesPanel, &*storesPanel, &*myCompaniesPanel}) {
        // Panels that are not visible are passed over, so no scaling or hiding is booked for them.
        if (panel->IsVisible()) Shrink(*panel);
    }
}

void InfoButtonsManager::ContractHomeOn() {
    InfoPanel::Instance->ButtonClick();
    // The launch type panel is closed first, so that it does not stay open along with the
    // contracts.
    if (rocketLabManager->launchTypePanel->IsVisible()) rocketLabManager->SelectYourLaunchTypeOff();
    Open(*contractHomePanel, {});
}

void InfoButtonsManager::OpenContracts(Node& panel, const Action& refresh) {
    // The home panel stays up through the opening delay and is hidden only once its successor is
    // shown, which leaves no gap between the two. The refresh comes last.
    Open(panel, [this, refresh] {
        contractHomePanel->Hide();
        refresh();
    });
}

void InfoButtonsManager::ContracWithSharingtOn() {
    InfoPanel::Instance->ButtonClick();
    OpenContracts(*contractSharingPanel, [] { ContractManager::Instance->ContractUpdate(); });
}

void InfoButtonsManager::ContracRocketOn() {
    office::Play({Sound::ButtonClick2, Sound::OkButton});
    OpenContracts(*contractRocketPanel, [this] { rocketContract->ContractRocketUpdaater(); });
}

void InfoButtonsManager::ContractHomeOff() { Close(*contractHomePanel, openDelay); }
void InfoButtonsManager::ContractWithSharingOff() { Close(*contractSharingPanel, openDelay); }
void InfoButtonsManager::ContractRocketOff() { Close(*contractRocketPanel, openDelay); }

void InfoButtonsManager::FactoriesUpdate() { MarkOwned(buildings, buildingListings); }
void InfoButtonsManager::StoresUpdate() { MarkOwned(stores, storeListings); }

void InfoButtonsManager::BuyStore(int index) {
    // An index outside the table throws here, before anything is changed or charged.
    const Premises& store = stores.at(index);
    // A repeated press on a store already owned must not charge for it again.
    if (Record().*store.isOwned) return;
    // Coins and hearts are tested together; a refusal plays its sounds and leaves the record as it
    // was.
    if (!storeCharge_.Afford(store.coins, store.hearts)) {
        return office::Play({Sound::MessageTextChange, Sound::LockedBtn});
    }
    // Ownership is recorded before the charge has run its course, so a second press meanwhile
    // stops at the check above. The index is set before the charge starts, because isSmallStoreBuy
    // and isBigStoreBuy combine it with the running charge.
    Record().*store.isOwned = true;
    chargedStore_ = index;
    storeCharge_.Start({.seconds = premisesChargeSeconds, .coins = -store.coins, .hearts = -store.hearts});
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    StoresUpdate();
}

void InfoButtonsManager::InsuranceUpdate() {
    SaveData& record = Record();
    const bool isForLife = record.isBadNewsRealMoneyInsurancePurchased;
    // Cover for life replaces the monthly one. Clearing the monthly flag here makes the payment
    // below 0 and leaves just one of the three controls visible.
    if (isForLife) record.isBadNewsInsurancePurchased = false;
    const bool isMonthly = record.isBadNewsInsurancePurchased;
    const float premium = finance::InsurancePremium(record.coinsCost);

    // Without monthly cover nothing is due, yet the label below still quotes the price. With
    // 2,000,000 coins it shows 500,000 while the recorded payment is 0.
    record.insuranceBadNewsPayment = isMonthly ? premium : 0;
    if (isMonthly || isForLife) News::Instance->isNegative = false;

    badNewsBuy_btn1->SetVisible(!isMonthly && !isForLife);
    badNewsCancel_btn->SetVisible(isMonthly);
    badNewsBought_img->SetVisible(isForLife);
    premiumText->SetText(Dollars(isForLife ? 0 : premium));
}

void InfoButtonsManager::InsuranceBadNewsMonthlyBuy() {
    Record().isBadNewsInsurancePurchased = true;
    // The premium is taken from the coins as they stand before the charge, and stored so that the
    // charge and the account sheet use the same figure.
    Record().insuranceBadNewsPayment = finance::InsurancePremium(Record().coinsCost);
    Game::Instance->UseCostCoins(Record().insuranceBadNewsPayment);
    InfoPanel::Instance->UpdateInfoUI();
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
}

void InfoButtonsManager::InsuranceBadNewsMonthlyCancel() {
    Record().isBadNewsInsurancePurchased = false;
    // The flag must be cleared before this call, which then sets the payment to 0. Saving comes
    // after it, or the old payment would be saved with the cancelled cover.
    InsuranceUpdate();
    Game::Instance->OnSaveGame();
    InfoPanel::Instance->UpdateInfoUI();
}

}  // namespace wm
