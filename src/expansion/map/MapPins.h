#pragma once

#include <string>

namespace wm {

/// How many pins of one kind stand in each country. The counts are preferences, not part of the record.
struct MapPins {
    const char* keyStem;

    std::string Key(int country) const { return keyStem + std::to_string(country); }
    int CountIn(int country) const;
    void AddTo(int country) const;
    void RemoveAll() const;
};

inline constexpr MapPins sharingPins{"pinCountryBlue"}, chargerPins{"pinCountryYellow"}, landPins{"pinCountryLand"};

}  // namespace wm
