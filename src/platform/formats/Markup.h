#pragma once

#include <string>
#include <string_view>

namespace wm {

/// Stands for a '<' that opens no tag. Labels draw it as '<'.
inline constexpr char32_t escapedLessThan = U'\uE000';

/// The length of the tag with which `text` begins, or 0. A tag is '<', an optional '/', a letter, and all up to '>'.
std::size_t TagLength(std::string_view text);

/// Makes any text, such as what the player typed, safe to put among tags.
std::string EscapeMarkup(std::string_view text);

/// The plain text: tags removed, escapes undone. A '<' that opens no tag is kept.
std::string StripMarkup(std::string_view markup);

}  // namespace wm
