#pragma once

#include <string>

namespace wm {

/// What the mixer needs of the sound hardware. The caller numbers the voices; unknown numbers are ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// False when the file cannot be played or no channel is free. Gains run from 0 to 1.
    virtual bool Start(int voice, const std::string& file, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;

    /// True until the voice has ended or been stopped, also while paused.
    virtual bool IsActive(int voice) const = 0;
};

}  // namespace wm
