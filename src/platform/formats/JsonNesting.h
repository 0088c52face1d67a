#pragma once

#include <string_view>

namespace wm {

/// The most arrays and objects that our files hold one inside another. The rocket catalogue, the deepest of them,
/// needs 7; a file nested further is damaged, and is never handed to a reader that would descend it all.
inline constexpr int deepestJson = 32;

/// True unless the text opens more than `deepestJson` arrays and objects one inside another. Brackets in strings do
/// not count. It looks at nothing else: the text may still be no JSON at all.
bool IsShallowJson(std::string_view text);

}  // namespace wm
