#pragma once

#include "platform/scene/Component.h"

namespace wm {

class CrashReporter;

/// Sets crash reporting up from the configuration.
class CrashReportStartup : public Component {
public:
    CrashReporter* client = nullptr;

private:
    void Start() override;
};

}  // namespace wm
