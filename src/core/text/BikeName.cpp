/*
 * Copies the field's text into the shared `bikeName` each update.
 */
#include "core/text/BikeName.h"

#include "platform/ui/TextField.h"

namespace wm {

void BikeName::Update(float) { bikeName = myText->GetText(); }

}  // namespace wm
