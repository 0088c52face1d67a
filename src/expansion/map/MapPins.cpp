/*
 * Stores one count per country in the preferences, under stem and number, as in `pinCountryLand5`;
 * each added pin is saved at once.
 */
#include "expansion/map/MapPins.h"

#include "expansion/map/Countries.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Preferences.h"

namespace wm {

int MapPins::CountIn(int country) const { return Prefs().GetInt(Key(country)); }

void MapPins::AddTo(int country) const {
    Prefs().SetInt(Key(country), SaturatingAdd(CountIn(country), 1));
    Prefs().Save();
}

void MapPins::RemoveAll() const {
    for (int country = 0; country < countryCount; ++country) Prefs().DeleteKey(Key(country));
}

}  // namespace wm
