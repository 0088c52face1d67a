/*
 * Maps a company's name to one file in the save folder and moves whole records between the two.
 * Saving and opening a company share the same name-to-path step, so both reach the same file. A
 * file that fails to parse is set aside in a separate folder before the caller gets nothing, and a
 * parsed record is brought within its limits before the caller sees it.
 */
#include "core/record/SerializationManager.h"

#include <filesystem>

#include "core/record/SaveData.h"
#include "core/record/SaveDataLimits.h"
#include "platform/formats/ObjectStream.h"
#include "platform/formats/Utf8.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Page.h"

namespace wm {
namespace {

constexpr std::string_view fileEnding = ".ink";
constexpr size_t longestFileName = 255;
constexpr std::uintmax_t largestSaveFile = std::uintmax_t{32} * 1024 * 1024;

/// Broken UTF-8 is mended as the preferences mend it, so the name read back from them leads to the same file.
std::string StemOf(std::string_view name) {
    std::string stem;
    for (size_t position = 0; position < name.size();) {
        const char32_t character = DecodeUtf8(name, position);
        const bool isForbidden = character == '/' || character == '\\' || character == '\0';
        const std::string bytes = EncodeUtf8(isForbidden ? '_' : character);
        // Stops between whole characters: the ending takes four bytes and leaves 251 for the stem,
        // so a two-byte character after 250 is dropped rather than split.
        if (stem.size() + bytes.size() + fileEnding.size() > longestFileName) break;
        stem += bytes;
    }
    return stem;
}

/// Earlier copies are never overwritten: one of them may hold far more progress than this file.
void KeepDamagedFile(const std::string& path, const std::optional<std::string>& bytes) {
    const std::string folder = DataFolder() + "/damaged";
    CreateFolder(folder);
    std::string copy;
    for (int number = 1; copy.empty() || FileExists(copy); ++number) {
        // The same damaged file met again adds no second copy. Bytes that could not be read cannot
        // be compared, so the next free number is taken then.
        if (!copy.empty() && bytes && ReadFile(copy) == bytes) return;
        copy = folder + "/save-" + std::to_string(number) + std::string(fileEnding);
    }

    // A file that cannot be read can still be linked to, and saves replace it rather than write into it.
    std::error_code error;
    // The link is also the fallback when copying fails, and clears the error when it succeeds.
    if (!bytes || !std::filesystem::copy_file(path, copy, error)) std::filesystem::create_hard_link(path, copy, error);
    if (error) LogWarning("Could not keep a copy of " + path + ": " + error.message());
    page::KeepWrites();
}

}  // namespace

void SerializationManager::Save(std::string_view saveName, const SaveData& saveData) {
    WriteFileAtomically(PathOf(saveName), GetSerializer().Serialize(saveData));
}

std::unique_ptr<SaveData> SerializationManager::Load(const std::string& path) {
    if (!IsTaken(path)) return nullptr;
    if (!FileExists(path)) {
        LogError("Failed to load file at " + path + ": it is not a file");
        return nullptr;
    }
    // When nothing could be read, an empty view is parsed instead, and the handler below gets no
    // bytes, so it links the file rather than copying it.
    const std::optional<std::string> bytes = ReadFile(path, largestSaveFile);
    try {
        std::unique_ptr<SaveData> record =
            GetSerializer().Deserialize(bytes ? std::string_view(*bytes) : std::string_view());
        KeepWithinLimits(*record);
        return record;
    } catch (const DamagedStream&) {
        KeepDamagedFile(path, bytes);
        LogError("Failed to load file at " + path);
        return nullptr;
    }
}

std::string SerializationManager::SaveFolder() { return DataFolder() + "/saves"; }

std::optional<std::string> SerializationManager::NewestCompany() {
    std::optional<std::string> newest;
    std::filesystem::file_time_type newestTime;
    for (const std::string& path : ListFiles(SaveFolder())) {
        if (!path.ends_with(fileEnding)) continue;
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path, error);
        // The first file is accepted whatever its time, because `newestTime` starts at the clock's
        // epoch, which may lie after real file times. Of two equal times the one listed first
        // stays.
        if (error || (newest && written <= newestTime)) continue;
        const std::string name = std::filesystem::path(path).filename().string();
        newest = name.substr(0, name.size() - fileEnding.size());
        newestTime = written;
    }
    return newest;
}

std::string SerializationManager::PathOf(std::string_view companyName) {
    return SaveFolder() + "/" + StemOf(companyName) + std::string(fileEnding);
}

CompanyFile LoadCompany(const std::string& companyName) {
    const std::string path = SerializationManager::PathOf(companyName);
    const auto loaded = SerializationManager::Load(path);
    // Paths are compared, not names: "A/B" and "A_B" both lead to A_B.ink, so a record holding
    // either keeps its name.
    if (loaded && SerializationManager::PathOf(loaded->savedCompanyName.Text()) != path) {
        LogWarning(path + " holds a company named \"" + loaded->savedCompanyName.Text() + "\"; it is named \"" +
            companyName + "\" again, so that it is saved where it was found");
        loaded->savedCompanyName = companyName;
    }
    SaveData::current = loaded.get();
    if (loaded) return CompanyFile::read;
    // Reached only when nothing was loaded; a current record that already has a name keeps it.
    if (Record().savedCompanyName.IsNull()) Record().savedCompanyName = companyName;
    return IsTaken(path) ? CompanyFile::unreadable : CompanyFile::missing;
}

}  // namespace wm
