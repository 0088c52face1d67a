/*
 * Rounds a fraction to a whole percentage without a percent sign: 0.456 becomes "46".
 */
#include "sales/price/SliderValueText.h"

#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

void SliderValueText::TextUpdate(float value) { percentageText->SetText(std::to_string(RoundToInt(value * 100))); }

}  // namespace wm
