#pragma once

#include <string>

namespace wm {

/// The cards of a box, in the order in which they are revealed.
enum class CardSort { Gold, Heart, Casual, Rare, Epic, Legend, Rocket };
inline constexpr int cardSortCount = 7;

/// A phrase key or, where there is no such phrase, the text itself: accessories have proper names.
using CardText = std::string;

struct CardFace {
    std::string itemIcon;
    CardText itemName;
    std::string amount{};
    CardText group{};  ///< Says what an accessory is, which its name does not.
};

}  // namespace wm
