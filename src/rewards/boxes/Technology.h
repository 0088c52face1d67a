#pragma once

#include <span>

#include "rewards/boxes/CardFace.h"
#include "rewards/boxes/PrizeTiers.h"

namespace wm {

/// A prize that is no accessory.
struct Technology {
    enum Kind { Shape, Alloy, Battery, Engine, Feature, Building, Store, Station, Fleet, Insurance };

    Kind kind;
    int number = 0;  ///< The shape, the tier, or the place among the buildings or the stores.

    /// Stations and fleet bikes are on offer again and again, to whoever has the company for them.
    bool IsOnOffer() const;
    /// Changes the record and nothing else.
    void Acquire() const;
    CardFace Face() const;
};

/// In the order in which they are given out. The casual tier has none.
std::span<const Technology> TechnologyOf(Rarity tier);

}  // namespace wm
