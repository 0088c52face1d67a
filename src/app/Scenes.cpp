#include "app/Scenes.h"

#include "core/screens/CoreScreens.h"
#include "design/screens/DesignScreens.h"
#include "expansion/screens/ExpansionScreens.h"
#include "management/screens/ManagementScreens.h"
#include "office/screens/OfficeScreens.h"
#include "platform/services/Files.h"
#include "rewards/screens/RewardsScreens.h"
#include "sales/screens/SalesScreens.h"

namespace wm {

namespace {

void BuildMenu() {
    if (IsDataFolderInUseElsewhere()) return BuildFolderInUse();
    StartCrashReporting();
    BuildMainMenu();
}

/// Components start in the order in which these first ask for them. The core is first: it loads the record.
void BuildGame() {
    BuildCoreScreens();
    BuildHubScreens();
    BuildFinanceScreens();
    BuildDesignScreens();
    BuildSalesScreens();
    BuildManagementScreens();
    BuildMapScreens();
    BuildRocketScreens();
    BuildRewardsScreens();
}

}  // namespace

std::vector<Director::SceneRecipe> GameScenes() { return {{"MainMenu", BuildMenu}, {"Game", BuildGame}}; }

}  // namespace wm
