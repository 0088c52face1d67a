/*
 * Alternates two emitters with a sound at each change until `isOver` reads true; the settings come
 * by value, so the suspended routine keeps its own copy.
 */
#include "expansion/lab/Welding.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Emitter.h"
#include "platform/scene/Node.h"
#include "platform/services/Random.h"

namespace wm {

Routine Weld(Welding welding) {
    const auto handOver = [](const Ref<Emitter>& from, const Ref<Emitter>& to) {
        if (from) from->Stop();
        if (to) to->Play();
        SoundManager::PlaySound(Sound::Zvarka);
    };
    while (!*welding.isOver) {
        if (welding.scene->IsShown()) {
            handOver(welding.second, welding.first);
            co_await Seconds(Rng().Range(welding.firstSeconds[0], welding.firstSeconds[1]));
            // Flag and scene may have changed during the wait, so both are tested again.
            if (!*welding.isOver && welding.scene->IsShown()) handOver(welding.first, welding.second);
        }
        co_await Seconds(Rng().Range(welding.secondSeconds[0], welding.secondSeconds[1]));
    }
}

}  // namespace wm
