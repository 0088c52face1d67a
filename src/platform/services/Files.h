#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

/// Where everything the player owns is kept. Absolute, with no trailing slash; it exists. Needs a live Services.
const std::string& DataFolder();

/// True when another copy of the game holds the data folder: then this one reads there only the preferences, for the
/// language, and writes nothing at all. Needs a live Services.
bool IsDataFolderInUseElsewhere();

/// Where files that may be lost at any time go. Absolute, with no trailing slash. Needs a live Services.
const std::string& CacheFolder();

/// `<folder of the executable>/assets/<relative>`. Usable at any time.
std::string AssetPath(std::string_view relative);

/// `folder/name` when `name`, read from a file that anyone may have edited, names something inside the folder: it is
/// not empty, holds no NUL and no `..` between slashes, and starts with no slash, backslash or drive. Otherwise a
/// warning and `folder/fallback`, which is the game's own.
std::string JoinInside(std::string_view folder, std::string_view name, std::string_view fallback);

/// Large enough for anything the game writes; the save files and the preferences set tighter limits.
inline constexpr std::uintmax_t largestReadFile = std::uintmax_t{64} * 1024 * 1024;

/// The file's bytes, or nothing when it is missing, unreadable, larger than `largest` or not a plain file (a pipe or a
/// device in its place).
std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t largest = largestReadFile);

/// Replaces the file whole or not at all, creating its folder if need be. Throws std::runtime_error on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
/// True when anything at all has the name: a file, a folder, a pipe, a link to nowhere.
bool IsTaken(const std::string& path);
bool FolderExists(const std::string& path);

/// Full paths of the files directly in `folder`, in order of name; empty when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

/// Like ListFiles, at any depth.
std::vector<std::string> ListFilesRecursively(const std::string& folder);

/// Creates the folder and its parents. True when it exists afterwards.
bool CreateFolder(const std::string& path);

/// True when the file was there and is now gone.
bool DeleteFile(const std::string& path);

/// Deletes a folder with all it holds.
void DeleteFolder(const std::string& path);

/// Makes a new, empty folder among the system's temporary files. Throws std::runtime_error on failure.
std::string CreateTemporaryFolder();

/// Where to keep a copy of a damaged file: `<path>.damaged`, once the copies kept before have moved on to
/// `<path>.1.damaged` and so on, the oldest of four dropped.
std::string RoomForDamagedCopy(const std::string& path);

/// Logs a warning and renames the file to `<path>.damaged`, so that the next write does not destroy it.
void SetAsideDamagedFile(const std::string& path);

/// Deletes what writes cut off by a crash left behind, in the data or cache folder and the folders directly in it. A
/// file only minutes old is left, as another copy of the game may be writing it.
void ClearStaleTemporaries(const std::string& folder);

/// Keeps a data folder to one copy of the game while it lives, by a lock on its file `.lock`. The system lets the lock
/// go when the process ends in any way, so a kill never leaves the folder taken. Children the game starts do not
/// inherit it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another process holds the folder. A folder where no lock can be taken at all (one that cannot be
    /// written, or a file system without locks) is not refused: nothing can tell another copy there.
    bool IsHeld() const { return !isRefused_; }

private:
    int descriptor_ = -1;
    bool isRefused_ = false;
};

}  // namespace wm
