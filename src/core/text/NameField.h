#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Carried by a text field in which something is named. Soon after it is shown it empties the field and hides the
/// apply button, unless a supply contract has set the name.
class NameField : public Component {
public:
    Ref<TextField> myText;
    Field<Node> apply_Btn{"apply_Btn"};

    /// Shows the apply button; every edit of the field runs it.
    void ClearText();

private:
    void OnCreated() override;
    void OnShown() override;
};

}  // namespace wm
