#pragma once

#include "office/buildings/screens/SceneryParts.h"

namespace wm::scenery {

// Each covers its parent. They serve as the office's backgrounds and as the previews of what can be bought.

/// From 0, the first office, to 4, the giga factory. `staff` is put on its floor.
View BuildingScene(int building, Workforce& crew, View staff = {});
/// From 0, the market stall, to 2, the flagship store.
View StoreScene(int store);

}  // namespace wm::scenery
