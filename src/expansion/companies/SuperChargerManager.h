#pragma once

#include "platform/scene/Component.h"

namespace wm {

class SuperChargerManager : public Component {
public:
    static inline Ref<SuperChargerManager> Instance;

    void OnSaveName();
    void SellCompany();
    void SuperchargerUpdateUI();
};

}  // namespace wm
