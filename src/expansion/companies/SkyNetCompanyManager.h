#pragma once

#include <string>

#include "expansion/companies/CompanyManager.h"

namespace wm {

/// Counts the satellites that launch contracts have put into orbit.
class SkyNetCompanyManager : public CompanyManager {
public:
    static inline Ref<SkyNetCompanyManager> Instance;

    Field<Label> satellitesAmount_txt{"satellitesAmount_txt"}, incomePerMonth_txt{"incomePerMonth_txt"};

    SkyNetCompanyManager();
    void SellCompany();
    static std::string FormatNumber(float value);

private:
    void ShowFigures() override;
};

}  // namespace wm
