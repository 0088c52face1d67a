#pragma once

#include "Clip.h"

#include <span>

namespace wm::sound {

/// One of the game's sound files. The peak sets its place in the mix: what is heard often is kept quiet.
struct Recipe {
    const char* name;
    double peak;
    Clip (*make)();
};

/// The one-shot effects, named after the cues of `SoundManager::Sound`.
std::span<const Recipe> Cues();

/// The clips that repeat: music and the prototyping bench.
std::span<const Recipe> Loops();

}  // namespace wm::sound
