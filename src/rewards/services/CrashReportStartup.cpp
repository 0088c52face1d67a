/*
 * Starts the crash reporter with an endpoint, a database folder and one attribute, all taken from
 * the configuration.
 */
#include "rewards/services/CrashReportStartup.h"

#include "platform/services/Configuration.h"
#include "platform/services/CrashReports.h"
#include "platform/services/Files.h"

namespace wm {

void CrashReportStartup::Start() {
    const std::string database = Config().Text("crashReports.database");
    // Without a configured database the reporter is not set up and client stays null.
    if (database.empty()) return;
    client = &CrashReports();
    client->Initialize({.endpoint = Config().Text("crashReports.endpoint"),
        .databaseFolder = JoinInside(DataFolder(), database, Config().Packaged("crashReports.database")),
        .attributes = {{Config().Text("crashReports.attributeName"), Config().Text("crashReports.attributeValue")}}});
}

}  // namespace wm
