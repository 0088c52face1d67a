#pragma once

#include "platform/formats/TimeStamp.h"

#include <optional>

namespace wm {

/// The device clock, sampled once a frame so that a whole frame agrees on the time.
class DeviceClock {
public:
    /// A simulated clock moves only with frames and skips, and its local zone is UTC.
    DeviceClock(bool simulated, std::optional<TimeStamp> start);

    TimeStamp UtcNow() const { return now_; }
    TimeStamp LocalNow() const;

    /// Seconds played since the application started; moving the device clock does not change it.
    double SecondsSinceStart() const { return secondsSinceStart_; }

    void BeginFrame(double seconds);
    void Skip(double seconds);

private:
    bool simulated_;
    TimeStamp now_;
    double secondsAheadOfSystem_ = 0;
    double secondsSinceStart_ = 0;
};

DeviceClock& Clock();

}  // namespace wm
