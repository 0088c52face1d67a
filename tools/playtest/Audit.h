#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace wm::playtest {

class Session;

/// A phone's, two wider ones and a tablet's.
inline constexpr Vec2 windowShapes[] = {{1280, 720}, {2340, 1080}, {2520, 1080}, {1024, 768}};

/// What is wrong with the scene as it stands, each as "path: fault".
std::vector<std::string> Audit();

/// The faults of the scene in every language at four window shapes, each named once with the first place it shows.
std::vector<std::string> AuditEveryWay(Session& session);

}  // namespace wm::playtest
