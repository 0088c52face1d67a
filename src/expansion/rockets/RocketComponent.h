#pragma once

#include "platform/scene/Component.h"

namespace wm {

class RocketLabManager;
class RocketSaveLoadData;
class UpgradeItemsSystem;
struct RocketIndex;
struct RocketItemData;

/// A component of the rocket business: it finds the lab, the catalogue and the catalogue's file by itself.
class RocketComponent : public Component {
public:
    Ref<RocketLabManager> rocketLabManager;
    Ref<UpgradeItemsSystem> upgradeItemsSystem;
    Ref<RocketSaveLoadData> rocketSaveLoadData;

protected:
    void OnCreated() override;

    /// Starts a routine in place of the one that `slot` names.
    void Restart(RoutineId& slot, Routine routine);

    // Reading the file replaces the catalogue, so none of these references may be kept.
    RocketItemData& Catalogue() const;
    RocketIndex& Model(int index) const;
    /// The model that the lab works on.
    RocketIndex& LabModel() const;
};

}  // namespace wm
