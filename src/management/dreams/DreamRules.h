#pragma once

#include <string>

namespace wm::dreams {

inline constexpr int bigCount = 10;
inline constexpr int smallCount = 9;
inline constexpr int count = bigCount + smallCount;

/// Dreams are numbered through: the big ones from 0, then the small ones.
constexpr int Small(int index) { return bigCount + index; }
inline constexpr int freeDream = Small(0);
/// It takes every coin; its price is only the least one must have.
inline constexpr int giveAllDream = 9;

struct Dream {
    float price;
    int hearts;
    /// A small dream's phrase key.
    const char* description = "";
};

const Dream& At(int dream);
float Cost(int dream, float coins);
std::string PictureOf(int dream);
/// The phrase key of its title.
std::string NameKey(int dream);

}  // namespace wm::dreams
