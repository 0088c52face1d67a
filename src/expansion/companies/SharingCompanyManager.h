/*
 * Declares the sharing company's page, with a drawer for moving unsold bikes into the fleet. The
 * figures that last are in the record; the plain members here hold what one transfer or recount
 * needs until it has been shown.
 */
#pragma once

#include "expansion/companies/CompanyManager.h"

namespace wm {

/// Turns unsold bikes into a fleet, and the fleet into branches.
class SharingCompanyManager : public CompanyManager {
public:
    static inline Ref<SharingCompanyManager> Instance;
    static constexpr float drawerUpY = 200, drawerDownY = -200;

    Field<Label> myBranchesText{"myBranchesText"}, myFleetText{"myFleetText"}, unsoldBikesText{"unsoldBikesText"},
        integrateBtnAmountText{"integrateBtnAmountText"};
    Field<Label> companyNameToken{"companyNameToken"};
    Field<Node> unsoldPanel{"unsoldPanel"};

    int myBranchesAmount = 0;  ///< Before the latest recount.
    // The size of the latest transfer, in whole bikes.
    float currentUnsoldBikes = 0;
    bool isDataOpen = false;
    // Set by the till while the coins of a transfer are still being counted.
    bool isIntegrateOn = false;

    SharingCompanyManager();
    void SellCompany();
    void SharingUpdate();
    void MyBranchesUpdate();
    float AvailibleUnsoldBikes(float unsold) const;
    void IntegrateBikes();
    void UnsoldPanelOnOff();

private:
    void ShowFigures() override;
    // Recounts the branches each time the page of a founded company is shown.
    void Review() override { MyBranchesUpdate(); }
    int TransferableBikes() const;
};

}  // namespace wm
