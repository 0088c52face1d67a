/*
 * Paints the active tab and hides the secondary menus when a tab is chosen. A tab must show its
 * own menu after calling `SetMenuActive`, since the call would hide it again.
 */
#include "management/stocks/StockMenuManager.h"

#include "platform/scene/Director.h"
#include "platform/ui/Label.h"

namespace wm {

void StockMenuManager::SetMenuActive(int tab) {
    for (const Ref<Node>& menu : secondaryMenus) menu->Hide();
    activeButton = tab;
    PaintTabs();
}

void StockMenuManager::PaintTabs() {
    int tab = 0;
    for (const MenuButton& button : menuButtons) {
        const bool isActive = tab++ == activeButton;
        button.label->SetColor(isActive ? colSelected : colNormal);
        button.marker->SetVisible(isActive);
    }
}

void StockMenuManager::QuitApp() { Director::Current().RequestQuit(); }

}  // namespace wm
