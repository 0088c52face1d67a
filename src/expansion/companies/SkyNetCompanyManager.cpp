/*
 * Shows the satellite count with its monthly income, and clears both on a sale.
 */
#include "expansion/companies/SkyNetCompanyManager.h"

#include "core/record/SaveData.h"
#include "management/calendar/Accounts.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

SkyNetCompanyManager::SkyNetCompanyManager()
    : CompanyManager({"Company_SatelliteTitle", &SaveData::skyNetCompanyName, &SaveData::isSkyNetCompanyName}) {}

std::string SkyNetCompanyManager::FormatNumber(float value) { return Compact(value); }

void SkyNetCompanyManager::ShowFigures() {
    const int satellites = Record().skyNetSatelitesAmount;
    satellitesAmount_txt->SetText(Grouped(satellites));
    // Worked out from the count on each draw, not read from passiveIncomeSkyNet.
    incomePerMonth_txt->SetText("$ " + FormatNumber(static_cast<float>(accounts::SatelliteIncome(satellites))));
}

void SkyNetCompanyManager::SellCompany() {
    Sell([] {
        Record().skyNetSatelitesAmount = 0;
        // Stored apart from the count, so it has to be cleared too.
        Record().passiveIncomeSkyNet = 0;
    });
}

}  // namespace wm
