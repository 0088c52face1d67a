/*
 * Switches a strip of tabs, pairing each tab with the panel at the same index.
 */
#include "design/workshop/TabStrip.h"

#include "platform/ui/Button.h"

namespace wm {

void OpenTab(const std::vector<Ref<Toggle>>& tabs, const std::vector<Ref<Node>>& panels, int open) {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab]->SetOnSilently(tab == open);
        tabs[tab]->SetUsable(tab != open);
        // Throws when there are fewer panels than tabs.
        panels.at(tab)->SetVisible(tab == open);
    }
}

}  // namespace wm
