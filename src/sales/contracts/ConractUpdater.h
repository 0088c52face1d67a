#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Resets the partner toggles whenever the contract screen is shown.
class ConractUpdater : public Component {
public:
    std::vector<Ref<Toggle>> toggles;

private:
    void OnShown() override;
};

}  // namespace wm
