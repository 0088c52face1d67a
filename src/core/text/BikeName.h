#pragma once

#include <string>

#include "core/text/NameField.h"
#include "platform/scene/Global.h"

namespace wm {

class BikeName : public NameField {
public:
    /// The bike under design. It follows the field while that is shown.
    static inline Global<std::string> bikeName;

private:
    void Update(float seconds) override;
};

}  // namespace wm
