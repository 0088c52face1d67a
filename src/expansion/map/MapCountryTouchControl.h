#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

/// One country of the map.
class MapCountryTouchControl : public Component {
public:
    MapCountryTouchControl(int index, std::string nameKey) : countryIndex(index), countryName(std::move(nameKey)) {}

    void HandleCountryClick() const;

    int countryIndex;
    std::string countryName;  ///< The key of its phrase.
};

}  // namespace wm
