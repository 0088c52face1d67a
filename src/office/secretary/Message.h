#pragma once

#include <array>

namespace wm {

class Dialogues;

/// One thing that the secretary says.
struct Message {
    enum class Box {
        Full,
        Bubble,  ///< Without her figure.
        Map,
    };

    bool Dialogues::*flag;
    /// Phrase keys; the unused ones are null.
    std::array<const char*, 4> pages;
    Box box = Box::Full;
    /// Whether the page counter goes back to 0 after the last of several pages.
    bool rewinds = false;
    bool closesSilently = false;

    constexpr int PageCount() const {
        int count = 0;
        for (const char* page : pages) count += page != nullptr ? 1 : 0;
        return count;
    }
};

}  // namespace wm
