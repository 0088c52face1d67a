#pragma once

#include <array>

#include "core/money/CountUp.h"
#include "office/hub/DelayedHides.h"
#include "platform/scene/Component.h"

namespace wm {

class RocketContract;
class RocketLabManager;

/// Opens and closes the panels behind the finance panel's buttons, and sells the stores and the insurance.
class InfoButtonsManager : public Component {
public:
    static inline Ref<InfoButtonsManager> Instance;

    /// The page of `myCompanyScrollSnap` that holds the rocket company.
    static constexpr int spaceCompanyPage = 2;

    Field<RocketLabManager> rocketLabManager{"rocketLabManager"};
    Field<RocketContract> rocketContract{"rocketContract"};

    /// Each starts hidden; opening scales it to 1 and closing to 0.
    Field<Node> factoriesPanel{"factoriesPanel"}, storesPanel{"storesPanel"}, shopOnlinePanel{"shopOnlinePanel"},
        myCompaniesPanel{"myCompaniesPanel"}, contractHomePanel{"contractHomePanel"},
        contractSharingPanel{"contractSharingPanel"}, insurancePanel{"insurancePanel"},
        contractRocketPanel{"contractRocketPanel"};
    Field<PagedScrollList> factoryScrollSnap{"factoryScrollSnap"}, storeScrollSnap{"storeScrollSnap"},
        insuranceScrollSnap{"insuranceScrollSnap"}, myCompanyScrollSnap{"myCompanyScrollSnap"};

    /// The controls on the page of a building or a store. The first of each kind has no lock.
    struct Listing {
        Field<Node> bought_img{"bought_img"};
        Field<Button> buy_btn{"buy_btn"};
        Ref<Node> lock_btn;
    };
    FieldGroup<std::array<Listing, 4>> buildingListings{"buildingListings"};
    FieldGroup<std::array<Listing, 2>> storeListings{"storeListings"};

    Field<Node> badNewsBought_img{"badNewsBought_img"};
    Field<Button> badNewsBuy_btn1{"badNewsBuy_btn1"}, badNewsCancel_btn{"badNewsCancel_btn"};
    Field<Label> premiumText{"premiumText"};

    /// The accessory shop was opened from here and not from the workshop.
    bool isShopOnLineFromInfo = false;

    bool isSmallStoreBuy() const { return storeCharge_.IsRunning() && chargedStore_ == 0; }
    bool isBigStoreBuy() const { return storeCharge_.IsRunning() && chargedStore_ == 1; }

    void FactoriesOn();
    void StoresOn();
    void InsuranceOn();
    void MyCompaniesOn();
    void MyCompanieSpaceMissionOn();
    void FactoriesOff();
    void StoresOff();
    void InsuranceOff();
    void MyCompaniesOff();
    void ShopOnlineOff();
    /// Closes the buildings, stores and companies panels, without a sound.
    void AfterMessageNoMoney();

    void ContractHomeOn();
    void ContractHomeOff();
    void ContracWithSharingtOn();
    void ContractWithSharingOff();
    void ContracRocketOn();
    void ContractRocketOff();

    void FactoriesUpdate();
    void StoresUpdate();
    /// Also sets the premium from the coins as they stand.
    void InsuranceUpdate();

    void BuySmallStore() { BuyStore(0); }
    void BuyBigStore() { BuyStore(1); }
    /// Buys one of `stores`.
    void BuyStore(int index);
    void InsuranceBadNewsMonthlyBuy();
    void InsuranceBadNewsMonthlyCancel();

private:
    struct Tour;

    void Open(Node& panel, const Action& onShown);
    void OpenContracts(Node& panel, const Action& refresh);
    void OpenAndTour(Node& panel, PagedScrollList& pages, Tour tour);
    void Close(Node& panel, float delay = 0);
    void Shrink(Node& panel, float delay = 0);

    CountUp storeCharge_;
    int chargedStore_ = 0;
    DelayedHides hides_{*this};
};

}  // namespace wm
