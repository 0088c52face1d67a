#include "core/menu/SaveLoadManager.h"

#include <stdexcept>

#include "core/menu/Founding.h"
#include "core/menu/MenuManager.h"
#include "core/record/SaveData.h"
#include "core/record/SerializationManager.h"
#include "expansion/spaceport/MainMenuRocketAnimation.h"
#include "platform/services/Files.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

void DeleteAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!DeleteFile(path) && FileExists(path)) throw std::runtime_error("Cannot delete " + path);
    }
}

}  // namespace

void SaveLoadManager::OnCreated() {
    if (!instance) instance = this;
}

void SaveLoadManager::Start() {
    GetLoadFiles();
    files = ListFiles(GalleryFolder());
    const bool hasSave = !saveFiles.empty();
    newGameButton->SetVisible(!hasSave || Record().isToMainMenu);
    loadButton->SetVisible(hasSave || Record().isToMainMenu);
    if (!hasSave && MainMenuRocketAnimation::Instance) MainMenuRocketAnimation::Instance->LiftOff();
}

void SaveLoadManager::GetLoadFiles() {
    CreateFolder(SerializationManager::SaveFolder());
    saveFiles = ListFiles(SerializationManager::SaveFolder());
}

void SaveLoadManager::OnSave() {
    GetLoadFiles();
    DeleteAll(saveFiles);
    DeleteAll(files);
    FoundCompany(companyName->GetText());
}

void SaveLoadManager::ShowLoadScreen() {
    GetLoadFiles();
    MenuManager::Instance->PlayGame();
}

}  // namespace wm
