#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// Turns tab `open` on and locks it, frees the others, and shows its panel alone.
void OpenTab(const std::vector<Ref<Toggle>>& tabs, const std::vector<Ref<Node>>& panels, int open);

}  // namespace wm
