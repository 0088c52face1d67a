/*
 * Keeps the prices, hearts and description keys of the dreams in one table, and derives a dream's
 * cost, picture and title key from its number.
 */
#include "management/dreams/DreamRules.h"

#include <array>

namespace wm::dreams {
namespace {

// The position is the dream's number: 0 to 9 are the big ones, 10 to 18 the small ones, with the
// free one at 10. Moving an entry would attach saved flags, pictures and titles to another dream.
constexpr std::array<Dream, count> table{{
    {300e6f, 300},
    {400e6f, 350},
    {450e6f, 400},
    {500e6f, 450},
    {550e6f, 500},
    {600e6f, 550},
    {650e6f, 600},
    {700e6f, 650},
    {750e6f, 700},
    {1e9f, 1'000},
    {0, 50, "Dream_tableFor2"},
    {500e3f, 50, "Dream_holiday"},
    {1e6f, 100, "Dream_parashuit"},
    {10e6f, 150, "Dream_movie"},
    {10e6f, 150, "Dream_book"},
    {15e6f, 200, "Dream_car"},
    {33e6f, 250, "Dream_charity"},
    {75e6f, 300, "Dream_house"},
    {100e6f, 350, "Dream_saveNatue"},
}};

}  // namespace

// A number outside the table, a negative one included, throws std::out_of_range.
const Dream& At(int dream) { return table.at(static_cast<std::size_t>(dream)); }

// The result can lie below the price: with 300 million coins the dream that takes everything costs
// 300 million, though it asks for a billion. Whether it can be afforded must be tested against the
// price.
float Cost(int dream, float coins) { return dream == giveAllDream ? coins : At(dream).price; }

std::string PictureOf(int dream) { return "management/dream-" + std::to_string(dream); }

std::string NameKey(int dream) { return "Dream_Name_" + std::to_string(dream); }

}  // namespace wm::dreams
