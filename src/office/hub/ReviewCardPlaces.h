#pragma once

#include <array>

namespace wm {

/// The two x positions between which the office slides a review card.
struct ReviewCardPlace {
    float away;
    float revealed;
    float seconds;  ///< Of the slide in.
};

/// Frame, battery, engine, price and the average. A card starts away.
inline constexpr std::array<ReviewCardPlace, 5> reviewCardPlaces{{
    {-1000, 700, 1},
    {1000, -700, 1},
    {1000, -900, 1},
    {-1000, 700, 1},
    {250, -165, 0.5f},
}};

}  // namespace wm
