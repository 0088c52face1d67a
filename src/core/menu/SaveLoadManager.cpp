/*
 * Reads the save and gallery folders and settles from them whether a company can be founded or
 * continued. GetLoadFiles rereads the saves, and Start, OnSave and ShowLoadScreen each call it
 * first; the gallery list is read in Start alone. OnSave founds the new company before it deletes
 * anything, so a failed founding costs no save. Both ways into the game share MenuManager's scene
 * load only through ShowLoadScreen here, as OnSave just reports its result to the caller.
 */
#include "core/menu/SaveLoadManager.h"

#include <filesystem>
#include <stdexcept>

#include "core/menu/Founding.h"
#include "core/menu/MenuManager.h"
#include "core/record/SaveData.h"
#include "core/record/SaveNotices.h"
#include "core/record/SerializationManager.h"
#include "expansion/spaceport/MainMenuRocketAnimation.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

void DeleteAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // A path that is already gone counts as deleted. The first file that stays throws, and the
        // paths after it are left alone.
        if (!DeleteFile(path) && FileExists(path)) throw std::runtime_error("Cannot delete " + path);
    }
}

/// The menu shows only the companies it can open; anything else where a save should be is told of.
void WarnOfSavesThatAreNoFiles() {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(SerializationManager::SaveFolder(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        // is_regular_file follows links and gives false on an error, so a link to a real file
        // passes, while a folder or a dangling link is reported.
        if (entry->path().extension() == ".ink" && !entry->is_regular_file(ignored)) {
            LogWarning(entry->path().string() + " is not a file, so the company saved there cannot be opened");
        }
    }
}

}  // namespace

void SaveLoadManager::OnCreated() {
    if (!instance) instance = this;
}

void SaveLoadManager::Start() {
    GetLoadFiles();
    // Better told now than after the player has named a company: a link to nowhere or a file in its place.
    if (!FolderExists(SerializationManager::SaveFolder()) && SaveNotices::Instance) SaveNotices::Instance->CannotSave();
    WarnOfSavesThatAreNoFiles();
    files = ListFiles(GalleryFolder());
    const bool hasSave = !saveFiles.empty();
    // Without a save only the new game is offered, with one only loading, and isToMainMenu brings
    // up both buttons.
    newGameButton->SetVisible(!hasSave || Record().isToMainMenu);
    loadButton->SetVisible(hasSave || Record().isToMainMenu);
    if (!hasSave && MainMenuRocketAnimation::Instance) MainMenuRocketAnimation::Instance->LiftOff();
}

void SaveLoadManager::GetLoadFiles() {
    if (!CreateFolder(SerializationManager::SaveFolder())) {
        LogWarning(SerializationManager::SaveFolder() + " is not a folder, so no company can be saved");
    }
    saveFiles = ListFiles(SerializationManager::SaveFolder());
}

bool SaveLoadManager::OnSave() {
    GetLoadFiles();
    const std::string name = companyName->GetText();
    try {
        FoundCompany(name);
    } catch (const std::runtime_error& error) {
        LogWarning(std::string("No company can be founded: ") + error.what());
        SaveNotices::Instance->CannotSave();
        return false;
    }
    // The list was read before the founding, so it holds the new company's path if an old save had
    // the same name. Paths are compared as text: PathOf and ListFiles must spell them alike, or
    // the new save would be deleted with the others.
    std::erase(saveFiles, SerializationManager::PathOf(name));
    DeleteAll(saveFiles);
    DeleteAll(files);
    return true;
}

void SaveLoadManager::ShowLoadScreen() {
    GetLoadFiles();
    MenuManager::Instance->PlayGame();
}

}  // namespace wm
