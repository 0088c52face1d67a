#pragma once

#include "core/record/SaveData.h"
#include "expansion/companies/CompanyManager.h"

namespace wm {

/// Opens the rocket lab and the launch contracts. It cannot be sold.
class RocketCompanyManager : public CompanyManager {
public:
    static inline Ref<RocketCompanyManager> Instance;

    RocketCompanyManager()
        : CompanyManager({"Company_RocketTitle", &SaveData::rocketCompanyName, &SaveData::isRocketCompanyName}) {}
};

}  // namespace wm
