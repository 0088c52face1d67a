#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Holds the animation that tells of a batch the coins cannot pay for.
class CopiesMadeSold : public Component {
public:
    Ref<Animator> noCoinsAnim;
    int bikeCostAmount = 0;
};

}  // namespace wm
