#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The hire button of one desk.
class Hire : public Component {
public:
    static inline Ref<Hire> Instance;

    explicit Hire(int desk) : index(desk) {}

    Field<Node> hiredStampImg{"hiredStampImg"};
    int index;

    /// Takes the candidate on, or offers the next building when this one is full.
    void Hiring();
    void GetHired(int /*index*/) { Hiring(); }
    void HiredData();
};

}  // namespace wm
