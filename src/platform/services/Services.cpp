/*
 * Builds the services inside one Parts object and hands them out through short global functions.
 * The constructor settles the folders and their lock, makes the other parts, and only then
 * publishes the object through liveParts, which the global functions and the journal read.
 * BeginFrame opens a frame by moving time on and polling, and EndFrame closes it by saving changed
 * preferences. The destructor saves once more and withdraws the pointer before the parts are
 * destroyed.
 */
#include "platform/services/Services.h"

#include "platform/Portable.h"
#include "platform/services/Achievements.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Configuration.h"
#include "platform/services/CrashReports.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Notifications.h"
#include "platform/services/Opener.h"
#include "platform/services/PhraseTable.h"
#include "platform/services/Phrases.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Reachability.h"
#include "platform/services/Videos.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace wm {
namespace {

constexpr std::uint64_t simulatedSeed = 1;
constexpr std::size_t journalCapacity = 1000;
/// How long preferences that could not be written wait before a frame tries them again, so that a full disk is not
/// written at every frame; a save that the game asks for tries at once.
constexpr double preferencesRetrySeconds = 5;

// A variable that is unset, empty or not an absolute path is passed over for the folder under HOME
// and, without HOME, for one under the working folder.
std::string XdgFolder(const char* variable, const char* underHome) {
    const char* configured = std::getenv(variable);
    if (configured != nullptr && configured[0] == '/') {
        return std::string(configured) + "/wattmoor";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/" + underHome + "/wattmoor";
}

std::string Absolute(const std::string& folder) {
    // The empty name leaves one trailing slash for parent_path to cut, so with /x as the working
    // folder both "a/../saves" and "saves/" become /x/saves.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path().string();
}

/// The data and cache folders, and the lock that keeps other copies of the game off the data folder; a temporary data
/// folder is deleted with this.
struct Folders {
    // Only a simulated run without a named folder is temporary; a folder that the caller names is
    // kept afterwards.
    explicit Folders(const ServiceOptions& options) : isTemporary(options.simulated && options.dataFolder.empty()) {
        if (options.dataFolder.empty() && !isTemporary) {
            data = Absolute(XdgFolder("XDG_DATA_HOME", ".local/share"));
            cache = Absolute(XdgFolder("XDG_CACHE_HOME", ".cache"));
        } else {
            data = Absolute(isTemporary ? CreateTemporaryFolder() : options.dataFolder);
            cache = data + "/cache";
        }
        if (!CreateFolder(data)) {
            throw std::runtime_error("Cannot create the data folder " + data);
        }
        lock = options.folderLock != nullptr ? options.folderLock : &ownLock.emplace(data);
        // The copy that holds the folder may be in the middle of a write, so its temporary files
        // are left alone.
        if (IsInUseElsewhere()) return;
        ClearStaleTemporaries(data);
        ClearStaleTemporaries(cache);
    }

    // This body runs before ownLock is destroyed, so a temporary folder is deleted while its own
    // lock still exists.
    ~Folders() {
        if (isTemporary) {
            DeleteFolder(data);
        }
    }

    // The lock pointer may point at this object's ownLock; in a copy it would still point into the
    // original.
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    bool IsInUseElsewhere() const { return !lock->IsHeld(); }
    /// A file of the data folder, or none while another copy of the game holds it.
    std::string Own(std::string_view name) const { return IsInUseElsewhere() ? "" : data + "/" + std::string(name); }

    bool isTemporary;
    std::string data;
    std::string cache;
    std::optional<FolderLock> ownLock;
    const FolderLock* lock = nullptr;
};

std::uint64_t SeedFor(const ServiceOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    return options.simulated ? simulatedSeed : std::random_device()();
}

ReachabilityProbe::Mode ProbeModeFor(const ServiceOptions& options) {
    // Checked first, so that offline also wins in a simulated run.
    if (options.offline) {
        return ReachabilityProbe::Mode::AlwaysOffline;
    }
    return options.simulated ? ReachabilityProbe::Mode::AlwaysOnline : ReachabilityProbe::Mode::Network;
}

}  // namespace

// Members are built in the order they are declared, and the order matters: folders come before the
// files named from them, preferences before phrases, and clock before notifications. They are
// destroyed in reverse, so the folder lock outlasts the services that use the folder.
struct Services::Parts {
    // The options are not const because the audio device is moved out of them; the language is
    // still read afterwards.
    explicit Parts(ServiceOptions& options)
        : simulated(options.simulated),
          folders(options),
          clock(simulated, options.now),
          random(SeedFor(options)),
          // Read even in a folder held elsewhere, to speak the player's language; written only in our own.
          preferences(folders.data + "/preferences.json", folders.IsInUseElsewhere()),
          configuration(AssetPath("configuration.json"), folders.Own("configuration.json")),
          phrases(PhraseTable::Packaged(), preferences),
          audio(std::move(options.audioDevice)),
          reachability(ProbeModeFor(options)),
          achievements(folders.Own("achievements.json")),
          notifications(folders.Own("notifications.json"), clock.UtcNow()),
          opener(simulated ? "" : "xdg-open"),
          crashReports(simulated) {}

    bool simulated;
    Folders folders;
    DeviceClock clock;
    Random random;
    Preferences preferences;
    Configuration configuration;
    PhraseBook phrases;
    AudioMixer audio;
    ReachabilityProbe reachability;
    VideoService videos;
    AchievementStore achievements;
    NotificationCenter notifications;
    SystemOpener opener;
    CrashReporter crashReports;
    std::vector<JournalEntry> journal;
    double preferencesRetryAt = 0;
    std::size_t journalNoted = 0;
};

namespace {

// Null until the parts are completely built, and again before they are destroyed, so no part may
// use the global functions in its own constructor or destructor.
Services::Parts* liveParts = nullptr;

Services::Parts& Live() {
    if (liveParts == nullptr) {
        throw std::logic_error("A platform service was used while no Services object is alive");
    }
    return *liveParts;
}

}  // namespace

Services::Services(ServiceOptions options) {
    if (IsAlive()) {
        throw std::logic_error("Only one Services object may be alive at a time");
    }
    // Past a limit on the size of files the system would end the game; ignored, the write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    parts_ = std::make_unique<Parts>(options);
    // SetLanguage also puts the name into the preferences, so it becomes the stored choice; an
    // unknown name leaves the stored language in use.
    if (!options.language.empty() && !parts_->phrases.SetLanguage(options.language)) {
        LogWarning("Unknown language " + options.language);
    }
    // Set last, so that an exception above leaves no pointer to parts that are gone.
    liveParts = parts_.get();
}

Services::~Services() {
    // Tries at once, whatever wait a failed write has left for EndFrame.
    parts_->preferences.Save();
    liveParts = nullptr;
}

bool Services::IsAlive() { return liveParts != nullptr; }

void Services::BeginFrame(float seconds) {
    // The clock goes first, so that anything the calls below ask of it belongs to this frame.
    parts_->clock.BeginFrame(seconds);
    parts_->audio.Advance(seconds);
    parts_->reachability.Poll();
    parts_->videos.Advance(seconds);
    parts_->opener.Poll();
    parts_->crashReports.Poll();
}

void Services::EndFrame() {
    Parts& parts = *parts_;
    if (parts.clock.SecondsSinceStart() < parts.preferencesRetryAt) return;
    // Save also gives true when nothing changed, so only a failure starts the wait: one at second
    // 12 puts off the next try until second 17.
    if (!parts.preferences.Save()) parts.preferencesRetryAt = parts.clock.SecondsSinceStart() + preferencesRetrySeconds;
}

void Services::SkipTime(double seconds) { parts_->clock.Skip(seconds); }

const std::vector<JournalEntry>& Services::Journal() const { return parts_->journal; }

std::size_t Services::JournalNoted() const { return parts_->journalNoted; }

void NoteInJournal(std::string_view service, std::string_view action, std::string_view detail) {
    // Requests made while no Services object is alive are ignored here, where Live() would throw.
    if (liveParts == nullptr || !liveParts->simulated) {
        return;
    }
    std::vector<JournalEntry>& journal = liveParts->journal;
    if (journal.size() == journalCapacity) {
        // A full journal gives up its oldest sound or, when it holds none, its oldest entry. With
        // sounds at places 3 and 8, place 3 goes, and the push brings the size back to 1000.
        const auto oldestSound = ranges::find(journal, "audio", &JournalEntry::service);
        journal.erase(oldestSound != journal.end() ? oldestSound : journal.begin());
    }
    journal.push_back({std::string(service), std::string(action), std::string(detail)});
    // Counts on when the size stands still: after 1001 requests the journal holds 1000 entries and
    // this reads 1001.
    ++liveParts->journalNoted;
}

// These functions throw std::logic_error through Live() when no Services object is alive. The
// references they give end with that object, so they must not be kept across a restart of the
// services.
const std::string& DataFolder() { return Live().folders.data; }
bool IsDataFolderInUseElsewhere() { return Live().folders.IsInUseElsewhere(); }
const std::string& CacheFolder() { return Live().folders.cache; }
DeviceClock& Clock() { return Live().clock; }
Random& Rng() { return Live().random; }
Preferences& Prefs() { return Live().preferences; }
const Configuration& Config() { return Live().configuration; }
PhraseBook& Phrases() { return Live().phrases; }
AudioMixer& Audio() { return Live().audio; }
ReachabilityProbe& Reachability() { return Live().reachability; }
VideoService& Videos() { return Live().videos; }
AchievementStore& Achievements() { return Live().achievements; }
NotificationCenter& Notifications() { return Live().notifications; }
SystemOpener& Opener() { return Live().opener; }
CrashReporter& CrashReports() { return Live().crashReports; }

}  // namespace wm
