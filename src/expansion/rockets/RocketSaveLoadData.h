#pragma once

#include <string>
#include <vector>

#include "expansion/rockets/RocketComponent.h"

namespace wm {

/// Keeps the rocket catalogue in its file, which all companies of the device share. A failure to write or read is
/// logged and then thrown on.
class RocketSaveLoadData : public RocketComponent {
public:
    static inline Ref<RocketSaveLoadData> Instance;

    /// What the folder held when it was last listed.
    std::vector<std::string> savedFiles;

    static std::string Folder();
    static std::string File();

    void SaveRocketData();
    /// Replaces the catalogue in memory. A damaged file is moved out of the folder and written anew from memory.
    void LoadRocketData();
    /// Lists the folder, if there is one, and tells whether it holds a file.
    bool HasSavedFile();
    void ReloadIfSaved();
    /// Lists the folder, creating it if need be.
    void GetLoadFiles();
    /// Loads the catalogue if it has been written for this game, and otherwise writes it.
    void Initialized();
    /// Resets every model in memory.
    void DropToRocketsDefault();
    /// Discards the device's rocket progress.
    void ClearData();
    /// Copies the file out of the folder, unless the newest copy kept already holds the same, and leaves it as it is.
    void KeepCopy();
};

}  // namespace wm
