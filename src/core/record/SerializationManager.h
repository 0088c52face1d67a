#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/record/RecordSerializer.h"

namespace wm {

struct SaveData;

/// Writes and reads the companies' save files, one for each name, all directly in the save folder.
class SerializationManager {
public:
    /// Replaces the company's file whole or not at all. Throws std::runtime_error when it cannot.
    static void Save(std::string_view saveName, const SaveData& saveData);

    /// Nothing when the file is missing or damaged. A damaged one is logged, and copied out of reach of the next save;
    /// so is a folder or anything else in the file's place, which is left as it is.
    static std::unique_ptr<SaveData> Load(const std::string& path);

    static RecordSerializer GetSerializer() { return {}; }

    static std::string SaveFolder();
    /// The name that leads to the most recently written file in the save folder, or nothing when it holds none.
    static std::optional<std::string> NewestCompany();
    /// The file of a company, whatever characters its name holds and however long it is.
    static std::string PathOf(std::string_view companyName);
};

/// The preference that names the company to continue.
inline constexpr std::string_view savedLevelKey = "SavedLevel";

/// What a company's file gave.
enum class CompanyFile { read, missing, unreadable };

/// Makes the company's saved record the current one. When there is none to read, the current record stays; a nameless
/// one takes the name, so that its saves go where the next start will look. A record is always saved back to the file
/// it was read from: one that names another file is given the name that led to it.
CompanyFile LoadCompany(const std::string& companyName);

}  // namespace wm
