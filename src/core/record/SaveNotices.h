#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

/// Tells the player when their company could not be opened, or when nothing can be saved.
class SaveNotices : public Component {
public:
    /// The newest: the menu makes its own while the game scene's is still going.
    static inline Ref<SaveNotices> Instance;
    /// Once in a run of the game is enough: every save after the first that fails would say the same.
    static inline Global<bool> wasToldUnsaved{false};

    Field<Node> unreadable{"unreadable"};
    Field<Node> unsaved{"unsaved"};

    void CompanyUnreadable() { Open(*unreadable); }
    void CannotSave();
    void CannotSaveOnce();
    void Close(Node& notice);

private:
    void OnCreated() override { Instance = this; }
    void Open(Node& notice);
};

}  // namespace wm
