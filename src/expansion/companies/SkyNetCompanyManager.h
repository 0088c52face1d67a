#pragma once

#include "platform/scene/Component.h"

namespace wm {

class SkyNetCompanyManager : public Component {
public:
    static inline Ref<SkyNetCompanyManager> Instance;

    void OnSaveName();
    void SellCompany();
};

}  // namespace wm
