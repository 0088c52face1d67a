#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Sits on the naming panel, and names the bike after the partner while a contract runs.
class BikeNameContract : public Component {
public:
    Field<TextField> myText{"myText"};
    Field<Node> applyBtn{"applyBtn"};

private:
    void OnShown() override;
};

}  // namespace wm
