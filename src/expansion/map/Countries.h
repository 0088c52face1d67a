#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace wm {

inline constexpr int countryCount = 37;
/// The picture of the world. Places on it count from its middle.
inline constexpr Vec2 worldSize{1920, 960};

struct Country {
    std::string nameKey;
    Vec2 pin;
    Rect bounds;  ///< Of its picture.
    std::vector<std::vector<Vec2>> outlines;
};

const std::vector<Country>& Countries();

/// The country that a touch means, or -1 in the open sea. Small ones reach out beyond their coasts and borders.
int CountryAt(Vec2 place);

}  // namespace wm
