#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

struct GameData {
    std::string Description;
    std::string Version;
    std::string Url;
};

/// The version label, and the notice of a newer version. No update is ever fetched, so nothing opens the notice.
class NewUpdatePopUpUI : public Component {
public:
    static inline Global<bool> isAlreadyCheckedForUpdates{false};

    Field<Node> newUpdatePanel{"newUpdatePanel"};
    Field<Button> notNow_btn{"notNow_btn"};
    Field<Button> update_btn{"update_btn"};
    std::string versionNumber;
    Field<Label> versionNumber_txt_1{"versionNumber_txt_1"};  ///< On the notice.
    Field<Label> versionNumber_txt_2{"versionNumber_txt_2"};
    std::string jsonDataUrl;
    std::string jsonDataIOSUrl;
    GameData latestGameData;

    void CheckForUpdates();
    void ShowPopup();
    void HidePopup();

private:
    void Start() override;
};

}  // namespace wm
