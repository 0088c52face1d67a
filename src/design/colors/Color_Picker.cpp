/*
 * Each slider writes one channel by reference, then the whole opaque colour is rebuilt and
 * painted.
 */
#include "design/colors/Color_Picker.h"

#include "platform/ui/Graphic.h"

namespace wm {

void Color_Picker::SetColor() {
    currentColor = {r, g, b, 1};
    image->SetColor(currentColor);
}

void Color_Picker::Mix(float& channel, float value) {
    channel = value;
    SetColor();
}

}  // namespace wm
