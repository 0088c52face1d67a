#pragma once

#include "platform/scene/Component.h"

namespace wm {

class RocketCompanyManager : public Component {
public:
    static inline Ref<RocketCompanyManager> Instance;

    void OnSaveName();
};

}  // namespace wm
