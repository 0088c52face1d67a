/*
 * Gives rocket components their shared links and the paths to the catalogue that
 * UpgradeItemsSystem holds. OnCreated copies the three instances, so Catalogue, Model and LabModel
 * work only after it has run; an index outside the catalogue throws std::out_of_range.
 */
#include "expansion/rockets/RocketComponent.h"

#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"

namespace wm {

void RocketComponent::OnCreated() {
    rocketLabManager = RocketLabManager::Instance;
    upgradeItemsSystem = UpgradeItemsSystem::Instance;
    rocketSaveLoadData = RocketSaveLoadData::Instance;
}

void RocketComponent::Restart(RoutineId& slot, Routine routine) {
    // Stopped first, because the assignment below overwrites the only id kept here.
    StopRoutine(slot);
    slot = StartRoutine(std::move(routine));
}

RocketItemData& RocketComponent::Catalogue() const { return upgradeItemsSystem->rocketItemsData; }

RocketIndex& RocketComponent::Model(int index) const { return Catalogue().rocketIndex.at(index); }

RocketIndex& RocketComponent::LabModel() const { return Model(upgradeItemsSystem->rocketIndex); }

}  // namespace wm
