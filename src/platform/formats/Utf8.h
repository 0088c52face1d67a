#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wm {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// The code point at byte `position`, which must be inside the text and is moved past it. An invalid byte gives
/// U+FFFD and is passed alone.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

std::string EncodeUtf8(char32_t codePoint);

/// The number of code points.
std::size_t Utf8Length(std::string_view text);

/// The first `characters` code points, or all the text when it has fewer.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace wm
