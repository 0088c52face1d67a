/*
 * Shows the touched country's phrase, then passes its index on; the name changes even when
 * `OnCountryTouch` ignores the touch.
 */
#include "expansion/map/MapCountryTouchControl.h"

#include "expansion/map/MapUpdater.h"
#include "platform/ui/Label.h"

namespace wm {

void MapCountryTouchControl::HandleCountryClick() const {
    MapUpdater::Instance->selectedCountry->SetText(Phrase(countryName));
    MapUpdater::Instance->OnCountryTouch(countryIndex);
}

}  // namespace wm
