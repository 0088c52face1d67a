#pragma once

#include "platform/scene/Component.h"

namespace wm {

class SharingCompanyManager : public Component {
public:
    static inline Ref<SharingCompanyManager> Instance;

    void OnSaveName();
    void SellCompany();
    void SharingUpdate();
};

}  // namespace wm
