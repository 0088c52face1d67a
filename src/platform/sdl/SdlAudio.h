#pragma once

#include "platform/services/AudioDevice.h"

#include <memory>

namespace wm {

/// The machine's sound output or, after a warning, null when it has none.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace wm
