/*
 * Keeps the fixed table of what each box kind can hold and draws counts from its ranges. The table
 * is constant, and the caller supplies the Random.
 */
#include "rewards/boxes/BoxRules.h"

#include <algorithm>

#include "platform/services/Random.h"

namespace wm {

// Range is given one past `high` so that `high` itself can come up: {1, 3} gives 1, 2 or 3.
int CountRange::Draw(Random& random) const { return random.Range(low, high + 1); }

std::string CountRange::Label() const {
    return "x" + std::to_string(low) + (high > low ? "-" + std::to_string(high) : "");
}

// A row's position is its kind. The free box's empty ranges mean no part or rocket cards.
const BoxKind& BoxKindOf(int kind) {
    // clang-format off
    static constexpr std::array<BoxKind, 5> kinds{{
        //                                      casual  rare    epic    legend    rocket  upgrades  bought gold              gift gold
        {"Camouflage_E-Backpack", "Pro",       {{{1, 2}, {1, 2}, {0, 1}, {0, 0}}}, {1, 1}, {3, 6},   {200'000, 700'000},      {100'000, 500'000}},
        {"Magic_E-Backpack",      "Epic",      {{{1, 3}, {1, 3}, {1, 2}, {0, 1}}}, {1, 2}, {7, 8},   {750'000, 1'500'000},    {500'000, 750'000}},
        {"Ultra_E-Backpack",      "Magic",     {{{1, 4}, {1, 4}, {1, 3}, {0, 1}}}, {2, 3}, {9, 14},  {2'000'000, 5'000'000},  {700'000, 1'500'000}},
        {"Legendary_E-Backpack",  "Legendary", {{{1, 5}, {1, 4}, {1, 4}, {1, 2}}}, {3, 5}, {13, 19}, {5'000'000, 15'000'000}, {1'000'000, 5'000'000}},
        {"",                      "",          {},                                 {},     {3, 6},   {100'000, 250'000},      {100'000, 250'000}},
    }};
    // clang-format on
    return kinds.at(kind);
}

int DrawPartCardCount(CountRange range, int availableGroups, bool isLucky, Random& random) {
    const int most = std::min(range.high, availableGroups);
    if (most == 0) return 0;
    // A lucky draw starts at 1 even where the range starts at 0: {0, 1} gives 1, otherwise 0. {1,
    // 4} with two groups left gives 1 or 2.
    return isLucky ? CountRange{1, most}.Draw(random) : range.low;
}

}  // namespace wm
