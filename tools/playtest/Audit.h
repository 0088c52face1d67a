#pragma once

#include <string>
#include <vector>

namespace wm::playtest {

class Session;

/// What is wrong with the scene as it stands, each as "path: fault".
std::vector<std::string> Audit();

/// The faults of the scene in every language at four window shapes, each named once with the first place it shows.
std::vector<std::string> AuditEveryWay(Session& session);

}  // namespace wm::playtest
