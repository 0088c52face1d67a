#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

/// Finds out whether the device is online, into the record's `isInternetConection`, and tells the player if not.
class CheckInternet : public Component {
public:
    static inline Ref<CheckInternet> Instance;

    Field<Node> internetErrorText{"internetErrorText"};
    std::string url;

    /// Returns at once: until the answer comes, the flag holds the last one.
    void CheckForInternet();
    void CloseErrorMessage();

private:
    Routine Probe();
};

}  // namespace wm
