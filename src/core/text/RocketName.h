#pragma once

#include <string>

#include "core/text/NameField.h"
#include "platform/scene/Global.h"

namespace wm {

class UpgradeItemsSystem;

/// Renames the current rocket model as the player types.
class RocketName : public NameField {
public:
    static inline Global<std::string> rocketName;

    Field<UpgradeItemsSystem> upgradeItemsSystem{"upgradeItemsSystem"};

private:
    void Update(float seconds) override;

    bool isUnsaved_ = false;
};

}  // namespace wm
