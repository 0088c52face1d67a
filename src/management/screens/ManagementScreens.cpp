/*
 * Builds the management screens in one call and defines the sliding panel that the share list and
 * the stock panel are mounted in.
 */
#include "management/screens/ManagementScreens.h"

#include "management/screens/ManagementParts.h"
#include "platform/ui/Layout.h"

namespace wm {

View SlidingPanel(std::string name, float openY, float closedY, View content) {
    constexpr float fadeShare = 0.4f;
    return Screen(std::move(name), Stack(std::move(content)).Fill().At(0, -openY))
        .At(0, closedY)
        .Faded(0)
        .Animated([=](Node& panel, float) {
            // Full opacity comes 40 percent of the way from closedY to openY, so the two heights
            // must differ.
            panel.SetOpacity((panel.Position().y - closedY) / (openY - closedY) / fadeShare);
        });
}

void BuildManagementScreens() {
    BuildAccountNotices();
    BuildStaffPanel();
    BuildTicker();
    BuildDreams();
    BuildDreamAlbum();
    BuildShareList();
    BuildStockPanel();
}

}  // namespace wm
