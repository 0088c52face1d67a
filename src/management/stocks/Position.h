#pragma once

#include <array>
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// The row of an open or a closed position.
class Position : public Component {
public:
    Field<Label> text_name{"text_name"};
    Fields<Graphic, 2> arrow{"arrow"};  ///< Gain, loss.
    int index = 0;                      ///< Its place among the open positions; it changes as others close.
    std::string type;                   ///< "BUY" or "SELL".
    float benefit = 0;

    void UpdateValues(float newBenefit);
};

/// Shows the arrow that fits a gain or a loss and colours the label to match, or in `even` when it is neither.
void ShowTrend(float benefit, Label& label, const std::array<Field<Graphic>, 2>& arrows, Color even);

}  // namespace wm
