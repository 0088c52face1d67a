/*
 * Switches an emitter off and on in an endless routine, with a new random wait in whole seconds
 * before each change.
 */
#include "sales/rating/ProtoypeVfx.h"

#include "platform/scene/Emitter.h"
#include "platform/services/Random.h"

namespace wm {

void ProtoypeVfx::PrototypeVfxOn() { StartRoutine(Flicker()); }

Routine ProtoypeVfx::Flicker() {
    // The component must sit on an `Emitter` node; on another kind the cast throws.
    auto& effect = dynamic_cast<Emitter&>(GetNode());
    const auto awhile = [] { return Seconds(static_cast<float>(Rng().Range(1, 5))); };
    for (;;) {
        effect.Stop();
        co_await awhile();
        effect.Play();
        co_await awhile();
    }
}

}  // namespace wm
