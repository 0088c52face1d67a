#pragma once

#include <array>
#include <string>

namespace wm {

class Random;

/// Box kinds 0 to 3 are sold for hearts; the kind after them is the free box.
inline constexpr int soldBoxKinds = 4;
inline constexpr int freeBoxKind = 4;
inline constexpr int boxSlotCount = 4;

/// Whole numbers from `low` to `high`, both included.
struct CountRange {
    int low = 0;
    int high = 0;

    int Draw(Random& random) const;
    /// "x1-3", or "x1" when there is only one.
    std::string Label() const;
};

struct BoxKind {
    const char* title;                    ///< Phrase key.
    const char* slotName;                 ///< Phrase key.
    std::array<CountRange, 4> partCards;  ///< By rarity.
    CountRange rocketCards;
    CountRange upgradesPerRocketCard;
    CountRange boughtGold;
    CountRange giftGold;  ///< In the free box, or one from a slot.
};

/// Throws for an unknown kind.
const BoxKind& BoxKindOf(int kind);

inline constexpr CountRange heartCardHearts{30, 64};
inline constexpr CountRange percentRoll{0, 100};
inline constexpr const char* rocketCardName = "Rocket Card";

/// How many cards of one tier a box holds. A lucky box may hold more than the range's least, but never more than there
/// are groups with something left to give.
int DrawPartCardCount(CountRange range, int availableGroups, bool isLucky, Random& random);

}  // namespace wm
