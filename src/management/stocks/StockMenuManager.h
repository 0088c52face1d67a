#pragma once

#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// The tab strip of the stock panel. It paints the tabs and hides every menu; each tab then shows its own.
class StockMenuManager : public Component {
public:
    static inline Ref<StockMenuManager> instance;

    struct MenuButton {
        Ref<Label> label;
        Ref<Node> marker;
    };

    std::vector<MenuButton> menuButtons;
    Color colNormal, colSelected;
    int activeButton = 0;
    std::vector<Ref<Node>> secondaryMenus;

    void SetMenuActive(int tab);
    void PaintTabs();
    void QuitApp();

private:
    void OnCreated() override { instance = this; }
    void Start() override { PaintTabs(); }
};

}  // namespace wm
