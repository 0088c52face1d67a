#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace wm::bench {

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now::now() - start_).count(); }

private:
    using Now = std::chrono::steady_clock;
    Now::time_point start_ = Now::now();
};

/// Time that threads spent running: on a busy machine it varies far less than the clock on the wall.
template <clockid_t clock>
class RunningStopwatch {
public:
    double Milliseconds() const { return Now() - start_; }

private:
    static double Now() {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double start_ = Now();
};

/// The calling thread's time.
using ThreadStopwatch = RunningStopwatch<CLOCK_THREAD_CPUTIME_ID>;
/// The time of all the process's threads.
using ProcessStopwatch = RunningStopwatch<CLOCK_PROCESS_CPUTIME_ID>;

inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// A probe's window: on the desktop's display when there is one, otherwise on SDL's unseen one; and no sound.
inline void UseProbeDevices() {
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The part of a whole-process measurement that runs in a process of its own: `bench --probe NAME`.
int RunProbe(std::string_view name);
/// `rest bare`, `rest still` or `rest SCREEN SECONDS`: prints what it costs to keep that on screen.
int RunRestProbe(std::string_view what);
/// `open SCREEN`: prints how long the frames took while it opened.
int RunOpeningProbe(std::string_view screen);

}  // namespace wm::bench
