/*
 * Declares the charging-station company, where plus and minus pass through Step to Choose, and
 * BuyStation buys the chosen count.
 */
#pragma once

#include "expansion/companies/CompanyManager.h"

namespace wm {

/// Buys charging stations, several at a time.
class SuperChargerManager : public CompanyManager {
public:
    static inline Ref<SuperChargerManager> Instance;

    Field<Button> buy_Btn{"buy_Btn"};
    Field<Label> AllStationsAmountText{"AllStationsAmountText"}, chooseAmountText{"chooseAmountText"},
        btnAmountText{"btnAmountText"}, btnHeartAmountText{"btnHeartAmountText"};

    // May fall to zero or below through MinusStations, a count that BuyStation refuses.
    // ShowFigures puts it back to 1.
    int choseStationAmount = 1;
    bool isBuyStations = false;

    SuperChargerManager();
    void SellCompany();
    void PlusStations() { Step(1); }
    void MinusStations() { Step(-1); }
    void BuyStation();
    void SuperchargerUpdateUI();

private:
    void ShowFigures() override;
    void Step(int change);
    void Choose(int stations);
};

}  // namespace wm
