#pragma once

#include "platform/formats/TimeStamp.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/Journal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wm {

class FolderLock;

struct ServiceOptions {
    /// Empty: the XDG data folder or, when simulated, a temporary folder that goes with the services.
    std::string dataFolder{};
    /// Absent: a different one at each start or, when simulated, a fixed one.
    std::optional<std::uint64_t> seed{};
    /// Empty: the stored language.
    std::string language{};
    /// A clock moved by frames alone and a journal of requests; no network, opener or crash handler.
    bool simulated = false;
    /// What the device clock reads at the start.
    std::optional<TimeStamp> now{};
    /// Every reachability probe fails.
    bool offline = false;
    /// Null: silence.
    std::unique_ptr<AudioDevice> audioDevice{};
    /// A lock on `dataFolder` that the caller holds past these services, so that the game can be started again in the
    /// same process without letting the folder go in between. Null: the services take one of their own.
    const FolderLock* folderLock = nullptr;
};

/// Owns every service while it lives; each is reached through the short function in its own header
/// (Prefs(), Rng(), Clock(), Audio(), Phrases(), ...). One may be alive at a time. A test needs only:
///
///     Services services({.simulated = true});
class Services {
public:
    explicit Services(ServiceOptions options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool IsAlive();

    /// Samples the clock, moves audio fades and the video on, and polls the web requests.
    void BeginFrame(float seconds);

    /// Writes the preferences if this frame changed them; after a failed write, only every few seconds.
    void EndFrame();

    /// Moves the device clock with no time played.
    void SkipTime(double seconds);

    /// The latest requests, oldest first; empty unless simulated. Sounds never crowd out the other entries.
    const std::vector<JournalEntry>& Journal() const;
    /// How many entries were ever added, those crowded out included.
    std::size_t JournalNoted() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace wm
