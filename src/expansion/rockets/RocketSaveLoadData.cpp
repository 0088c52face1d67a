/*
 * Moves the catalogue between memory and its file, and decides at the start which of the two
 * counts. Initialized loads the file if the preference says it was written for the current game,
 * and otherwise writes the catalogue in memory over it. ClearData resets the models, deletes the
 * files and clears that preference, so the next Initialized writes afresh.
 */
#include "expansion/rockets/RocketSaveLoadData.h"

#include <optional>
#include <stdexcept>

#include "expansion/rockets/RocketJson.h"
#include "expansion/rockets/RocketRules.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace wm {
namespace {

/// 1 once the catalogue has been written for the current game.
constexpr const char* writtenKey = "GameStarted";

[[noreturn]] void Fail(const std::string& message) {
    LogError(message);
    throw std::runtime_error(message);
}

}  // namespace

std::string RocketSaveLoadData::Folder() { return DataFolder() + "/rocketData/"; }

std::string RocketSaveLoadData::File() { return Folder() + "/RocketData.json"; }

void RocketSaveLoadData::SaveRocketData() {
    try {
        WriteFileAtomically(File(), WriteRocketJson(Catalogue()));
    } catch (const std::exception& error) {
        Fail(std::string("Error Saving Data: ") + error.what());
    }
}

void RocketSaveLoadData::LoadRocketData() {
    const std::optional<std::string> text = ReadFile(File());
    if (!text) Fail("Error Loading Data: cannot read " + File());
    try {
        // Assigned only after the whole text has been read and checked. On a fault the catalogue
        // in memory is still the old one, which the recovery below writes out.
        Catalogue() = ReadRocketJson(*text);
    } catch (const std::exception& error) {
        // Every rocket view begins by loading, so a damaged file left in place would shut them all for good.
        Guarded([&] {
            // The copy comes first, because SaveRocketData then overwrites the damaged file.
            WriteFileAtomically(RoomForDamagedCopy(DataFolder() + "/RocketData.json"), *text);
            SaveRocketData();
        });
        Fail(std::string("Error Loading Data: ") + error.what());
    }
}

bool RocketSaveLoadData::HasSavedFile() {
    savedFiles = ListFiles(Folder());
    return !savedFiles.empty();
}

void RocketSaveLoadData::ReloadIfSaved() {
    // Without a file, the catalogue in memory simply stands.
    if (HasSavedFile() && FileExists(File())) LoadRocketData();
}

void RocketSaveLoadData::GetLoadFiles() {
    CreateFolder(Folder());
    savedFiles = ListFiles(Folder());
}

void RocketSaveLoadData::Initialized() {
    GetLoadFiles();
    if (Prefs().GetInt(writtenKey) == 1 && FileExists(File())) {
        LoadRocketData();
    } else {
        SaveRocketData();
        // Set only after the write. If that throws, the preference stays as it was and the next
        // call tries again.
        Prefs().SetInt(writtenKey, 1);
    }
}

void RocketSaveLoadData::DropToRocketsDefault() {
    for (RocketIndex& model : Catalogue().rocketIndex) ResetModel(model);
}

void RocketSaveLoadData::ClearData() {
    DropToRocketsDefault();
    GetLoadFiles();
    for (const std::string& file : savedFiles) DeleteFile(file);
    Prefs().SetInt(writtenKey, 0);
}

}  // namespace wm
