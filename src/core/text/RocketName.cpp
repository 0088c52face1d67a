#include "core/text/RocketName.h"

#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "platform/ui/TextField.h"

namespace wm {

void RocketName::Update(float) {
    rocketName = myText->GetText();
    auto& modelName = upgradeItemsSystem->rocketItemsData.rocketIndex.at(upgradeItemsSystem->rocketIndex).modelName;
    if (modelName != *rocketName) {
        modelName = *rocketName;
        isUnsaved_ = true;
    }
    if (!isUnsaved_) return;
    // A write that fails is tried again at the next frame.
    upgradeItemsSystem->rocketSaveLoadData->SaveRocketData();
    isUnsaved_ = false;
}

}  // namespace wm
