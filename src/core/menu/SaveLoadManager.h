#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// Decides whether the menu offers a new game or the saved one, and starts either.
class SaveLoadManager : public Component {
public:
    static inline Ref<SaveLoadManager> instance;

    Field<TextField> companyName{"companyName"};
    Field<Node> newGameButton{"newGameButton"}, loadButton{"loadButton"};
    std::vector<std::string> saveFiles;
    /// The gallery's pictures, as the menu found them.
    std::vector<std::string> files;

    void GetLoadFiles();
    /// Founds a company under the typed name, in place of every saved one. When it cannot be saved, the player is told
    /// and nothing is deleted: false.
    bool OnSave();
    /// Continues the saved company.
    void ShowLoadScreen();

private:
    void OnCreated() override;
    void Start() override;
};

}  // namespace wm
