#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Shows a slider's value from 0 to 1 as a whole percentage.
class SliderValueText : public Component {
public:
    Field<Label> percentageText{"percentageText"};

    void TextUpdate(float value);
};

}  // namespace wm
