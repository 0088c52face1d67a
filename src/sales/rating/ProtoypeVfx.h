#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Lets the `Emitter` that carries it flicker on and off while a prototype is built.
class ProtoypeVfx : public Component {
public:
    static inline Ref<ProtoypeVfx> Instance;

    /// Starts one more flicker, which lasts until the effect is hidden.
    void PrototypeVfxOn();

private:
    void Start() override { PrototypeVfxOn(); }
    Routine Flicker();
};

}  // namespace wm
