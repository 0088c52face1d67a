#pragma once

#include <string>

namespace wm {

inline constexpr float startingCoins = 1'500'000;
inline constexpr float startingHearts = 150;

/// The folder of the player's bike pictures.
std::string GalleryFolder();

/// Gives the current record its name, starting funds and date, forgets the last company's preferences and progress,
/// saves it and makes it the company to continue. When either the record or the preferences cannot be written, it
/// throws std::runtime_error and nothing has changed.
void FoundCompany(const std::string& name);

}  // namespace wm
