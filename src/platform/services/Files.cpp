#include "platform/services/Files.h"

#include "platform/services/Log.h"
#include "platform/services/Page.h"
#include "platform/services/Services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wm {
namespace {

namespace fs = std::filesystem;

/// What went wrong, and where when it was not at the file itself.
struct WriteFailure {
    int number = 0;
    std::string place;
};

[[noreturn]] void ThrowWriteFailure(const std::string& path, const WriteFailure& failure) {
    const std::string place = failure.place.empty() ? "" : "cannot make a file in " + failure.place + ": ";
    throw std::runtime_error("Cannot write " + path + ": " + place + std::generic_category().message(failure.number));
}

constexpr std::string_view temporaryPrefix = ".writing-";
/// A write takes moments; a temporary file left longer than this was cut off by a crash or a kill.
constexpr auto staleAfter = std::chrono::minutes(10);
/// The newest copy and the three before it.
constexpr int keptDamagedCopies = 4;

std::string StagingFolder() { return DataFolder() + "/.staging"; }

bool IsOnSameDevice(const std::string& one, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

/// The game lists folders inside its data folder, so a half-written file is best kept out of those. But a rename
/// cannot cross file systems, and any folder may lie on another disk: then the file is staged beside its target.
std::string StagingFolderFor(const std::string& path, const std::string& ownFolder) {
    if (!Services::IsAlive() || !path.starts_with(DataFolder() + "/")) return ownFolder;
    // A file or a link to nowhere in its place is no staging folder at all.
    if (!CreateFolder(StagingFolder())) return ownFolder;
    return IsOnSameDevice(StagingFolder(), ownFolder) ? StagingFolder() : ownFolder;
}

/// The random tail that names a temporary file never holds a dot, so no save or picture is ever taken for one.
bool IsTemporary(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with(temporaryPrefix) && name.find('.', temporaryPrefix.size()) == std::string::npos;
}

bool IsStale(const fs::path& path) {
    std::error_code error;
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(path, error);
    return !error && (age > staleAfter || age < -staleAfter);
}

std::string NumberedDamagedCopy(const std::string& path, int number) {
    return path + (number == 0 ? "" : "." + std::to_string(number)) + ".damaged";
}

bool WriteAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(descriptor) == 0;
}

/// Writes a temporary file in `staging` and renames it to `path`. A number of 0 when it went well.
WriteFailure WriteThrough(const std::string& staging, const std::string& path, std::string_view bytes) {
    std::string temporary = staging + "/" + std::string(temporaryPrefix) + "XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return {errno, staging};
    int failure = WriteAndSync(descriptor, bytes) ? 0 : errno;
    if (close(descriptor) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) DeleteFile(temporary);
    return {failure, {}};
}

template <class Iterator>
std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !IsTemporary(entry->path())) {
            files.push_back(entry->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool IsNameInside(std::string_view name) {
    const bool hasDrive = name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
    if (name.empty() || name.front() == '/' || name.front() == '\\' || hasDrive) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

/// For a log line: a NUL or another control character would cut or garble it.
std::string Printable(std::string_view text) {
    std::string printable(text);
    for (char& letter : printable) {
        if (static_cast<unsigned char>(letter) < ' ') letter = '?';
    }
    return printable;
}

}  // namespace

std::string JoinInside(std::string_view folder, std::string_view name, std::string_view fallback) {
    std::string joined = std::string(folder) + "/";
    if (IsNameInside(name)) return joined.append(name);
    LogWarning("Not using \"" + Printable(name) + "\", which does not name a file inside " + joined + "; using " +
        std::string(fallback) + " instead");
    return joined.append(fallback);
}

std::string AssetPath(std::string_view relative) {
    static const std::string folder = [] {
        std::error_code error;
        return (fs::read_symlink("/proc/self/exe", error).parent_path() / "assets/").string();
    }();
    return folder + std::string(relative);
}

std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t largest) {
    // Opened without waiting, so that a pipe in the file's place cannot hold the game up.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::string bytes;
    bool failed = fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode);
    failed = failed || static_cast<std::uintmax_t>(status.st_size) > largest;
    char block[16384];
    while (!failed) {
        const ssize_t count = read(descriptor, block, sizeof block);
        if (count > 0) {
            bytes.append(block, static_cast<std::size_t>(count));
            failed = bytes.size() > largest;
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            failed = true;
        }
    }
    close(descriptor);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string folder = fs::absolute(path).parent_path().string();
    CreateFolder(folder);
    WriteFailure failure = WriteThrough(StagingFolderFor(path, folder), path, bytes);
    if (failure.number == EXDEV) failure = WriteThrough(folder, path, bytes);  // another mount of the same disk
    if (failure.number != 0) ThrowWriteFailure(path, failure);
    page::KeepWrites();
    // What the browser would not keep the last time is lost with the page: not saved, until it is kept again.
    if (page::StorageRefused() && path.starts_with(DataFolder())) ThrowWriteFailure(path, {ENOSPC, {}});
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsTaken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> ListFiles(const std::string& folder) { return List<fs::directory_iterator>(folder); }

std::vector<std::string> ListFilesRecursively(const std::string& folder) {
    return List<fs::recursive_directory_iterator>(folder);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return FolderExists(path);
}

bool DeleteFile(const std::string& path) {
    const bool deleted = unlink(path.c_str()) == 0;
    if (deleted) page::KeepWrites();
    return deleted;
}

void DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    page::KeepWrites();
}

std::string CreateTemporaryFolder() {
    std::string path = (fs::temp_directory_path() / "wattmoor-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) {
        ThrowWriteFailure(path, {errno, {}});
    }
    return path;
}

std::string RoomForDamagedCopy(const std::string& path) {
    DeleteFile(NumberedDamagedCopy(path, keptDamagedCopies - 1));
    for (int number = keptDamagedCopies - 1; number > 0; --number) {
        std::rename(NumberedDamagedCopy(path, number - 1).c_str(), NumberedDamagedCopy(path, number).c_str());
    }
    return NumberedDamagedCopy(path, 0);
}

void SetAsideDamagedFile(const std::string& path) {
    const std::string aside = RoomForDamagedCopy(path);
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    page::KeepWrites();
    LogWarning(path + " is damaged; going on with defaults" + (moved ? " and keeping it as " + aside : ""));
}

FolderLock::FolderLock(const std::string& folder) {
    // In a browser the folder lives in the page's own storage, which the page lets only one tab open.
    if constexpr (page::isBrowser) return;
    const std::string file = folder + "/.lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    int result = 0;
    do {
        result = flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    isRefused_ = result != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

void ClearStaleTemporaries(const std::string& folder) {
    std::vector<fs::path> folders{folder};
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored)) folders.push_back(entry->path());
    }
    // Only the game's own temporary names, even in its staging folder: any of these folders may be a link elsewhere.
    for (const fs::path& place : folders) {
        for (fs::directory_iterator entry(place, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            if (IsTemporary(entry->path()) && IsStale(entry->path())) {
                DeleteFile(entry->path().string());
            }
        }
        error.clear();
    }
}

}  // namespace wm
