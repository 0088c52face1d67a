#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The fire button of one desk.
class Fired : public Component {
public:
    explicit Fired(int desk) : index(desk) {}

    int index;

    void GetFired(int desk);
    void FiredData();
};

}  // namespace wm
