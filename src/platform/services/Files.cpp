#include "platform/services/Files.h"

#include "platform/services/Log.h"
#include "platform/services/Services.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wm {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowWriteFailure(const std::string& path, int errorNumber) {
    throw std::runtime_error("Cannot write " + path + ": " + std::generic_category().message(errorNumber));
}

/// The game lists folders inside its data folder, so a half-written file must never appear in one of those.
/// Elsewhere it goes beside its target, as a rename cannot cross file systems.
std::string StagingFolderFor(const std::string& path, const std::string& ownFolder) {
    if (Services::IsAlive() && path.starts_with(DataFolder() + "/")) {
        return DataFolder() + "/.staging";
    }
    return ownFolder;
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

template <class Iterator>
std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) {
            files.push_back(entry->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string AssetPath(std::string_view relative) {
    static const std::string folder = [] {
        std::error_code error;
        return (fs::read_symlink("/proc/self/exe", error).parent_path() / "assets/").string();
    }();
    return folder + std::string(relative);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes;
    char block[16384];
    while (std::feof(file) == 0 && std::ferror(file) == 0) {
        bytes.append(block, std::fread(block, 1, sizeof block, file));
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string folder = fs::absolute(path).parent_path().string();
    const std::string staging = StagingFolderFor(path, folder);
    CreateFolder(folder);
    CreateFolder(staging);

    std::string temporary = staging + "/.writing-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        ThrowWriteFailure(path, errno);
    }
    int failure = WriteAndSync(descriptor, bytes) ? 0 : errno;
    if (close(descriptor) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        DeleteFile(temporary);
        ThrowWriteFailure(path, failure);
    }
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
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

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

void DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
}

std::string CreateTemporaryFolder() {
    std::string path = (fs::temp_directory_path() / "wattmoor-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) {
        ThrowWriteFailure(path, errno);
    }
    return path;
}

void SetAsideDamagedFile(const std::string& path) {
    const std::string aside = path + ".damaged";
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    LogWarning(path + " is damaged; going on with defaults" + (moved ? " and keeping it as " + aside : ""));
}

}  // namespace wm
