#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// Lights the stars of a celebration one after another.
class starFxController : public Component {
public:
    /// The one made last.
    static inline Ref<starFxController> myStarFxController;

    std::vector<Ref<Node>> starFX;
    /// How many stars to light, and how many are lit.
    int ea = 0;
    int currentEa = 0;
    /// Seconds from one star to the next.
    float delay;
    float currentDelay = 0;
    bool isEnd = false;

    explicit starFxController(float secondsBetweenStars) : delay(secondsBetweenStars) { myStarFxController = this; }
    /// Lights them again from the first. The down arrow does this too.
    void Reset();

private:
    void Start() override { Reset(); }
    void Update(float seconds) override;
};

}  // namespace wm
