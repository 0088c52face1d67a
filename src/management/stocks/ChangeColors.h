#pragma once

#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// The dark and the light look of the stock panel.
class ChangeColors : public Component {
public:
    static inline Ref<ChangeColors> instance;

    struct Palette {
        Color backgroundColor, menuColor, textColor, textColor_selected, menuLinesColor;
    };

    bool colDark = true;
    std::vector<Ref<Graphic>> texts, selectedTexts, background, menus;

    const Palette& Current() const;
    /// Switches to the other look.
    void ChangeColorsCallback();

private:
    void OnCreated() override { instance = this; }
    void Start() override { Apply(); }
    void Apply();
};

}  // namespace wm
