#pragma once

#include <string>

#include "core/menu/SceneLoaders.h"
#include "platform/scene/Global.h"

namespace wm {

/// Plays its transition and leads on to the scene "Menu", once in the life of an installation.
class SceneChanger : public SceneTransition {
public:
    /// The preference "Level" as last read: 1 once the transition has run.
    static inline Global<int> triggerCode{0};
    bool triggerEnter = false;

    Routine LoadLevel_2() { return LoadLevel("Scene_2"); }
    Routine LoadLevel_3() { return LoadLevel("Scene_3"); }
    Routine LoadLevel_4() { return LoadLevel("Scene_4"); }
    Routine LoadLevel_5() { return LoadLevel("Scene_5"); }
    Routine LoadLevel_6() { return LoadLevel("Scene_6"); }
    Routine LoadLevel_7() { return LoadLevel("Scene_7"); }
    Routine LoadLevel_8() { return LoadLevel("Scene_8"); }

private:
    void Update(float seconds) override;
    Routine LoadLevel(std::string scene);
};

}  // namespace wm
