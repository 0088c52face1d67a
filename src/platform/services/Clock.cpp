/*
 * Holds one time stamp that changes only in BeginFrame and Skip, so reads between them agree. A
 * simulated clock adds up frame lengths from a fixed start, while a real one reads the system
 * again each frame and adds the seconds skipped so far.
 */
#include "platform/services/Clock.h"

#include <ctime>

namespace wm {
namespace {

constexpr CivilTime simulatedStart = {.year = 2025, .month = 6, .day = 2, .hour = 9};

TimeStamp SystemNow() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return TimeStamp::FromUnixSeconds(static_cast<double>(now.tv_sec))
        .PlusSeconds(static_cast<double>(now.tv_nsec) / 1e9);
}

}  // namespace

DeviceClock::DeviceClock(bool simulated, std::optional<TimeStamp> start) : simulated_(simulated) {
    now_ = simulated ? TimeStamp::FromUtc(simulatedStart) : SystemNow();
    if (start) {
        // Going through Skip also records the distance from the system's time, so a real clock
        // keeps the chosen start after its next frame.
        Skip(start->SecondsSince(now_));
    }
}

TimeStamp DeviceClock::LocalNow() const {
    if (simulated_) {
        return now_.InZone(0);
    }
    const auto seconds = static_cast<std::time_t>(now_.UnixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset comes in seconds and the zone is given in minutes: 19800 becomes 330.
    return now_.InZone(static_cast<int>(local.tm_gmtoff / 60));
}

void DeviceClock::BeginFrame(double seconds) {
    secondsSinceStart_ += seconds;
    now_ = simulated_ ? now_.PlusSeconds(seconds) : SystemNow().PlusSeconds(secondsAheadOfSystem_);
}

void DeviceClock::Skip(double seconds) {
    secondsAheadOfSystem_ += seconds;
    now_ = now_.PlusSeconds(seconds);
}

}  // namespace wm
