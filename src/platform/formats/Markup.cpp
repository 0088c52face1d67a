/*
 * Tells tags from plain text, and carries a literal '<' among tags as one private-use character,
 * which StripMarkup turns back into '<'.
 */
#include "platform/formats/Markup.h"

namespace wm {
namespace {

// U+E000 in UTF-8; it must stay the same character as `escapedLessThan`.
constexpr std::string_view encodedEscape = "\xEE\x80\x80";

}  // namespace

std::size_t TagLength(std::string_view text) {
    if (!text.starts_with('<')) {
        return 0;
    }
    const std::size_t name = text.starts_with("</") ? 2 : 1;
    const std::size_t end = text.find_first_of("<>", name);
    // The npos test comes first, so text[name] is not read when the text stops at "<" or "</". A
    // second '<' before the '>' also rules a tag out: "<b <i>" gives 0.
    if (end == std::string_view::npos || text[end] != '>' || text[name] < 'a' || text[name] > 'z') {
        return 0;
    }
    return end + 1;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == '<') {
            escaped += encodedEscape;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    while (!markup.empty()) {
        if (const std::size_t tag = TagLength(markup)) {
            markup.remove_prefix(tag);
        } else if (markup.starts_with(encodedEscape)) {
            text += '<';
            markup.remove_prefix(encodedEscape.size());
        } else {
            text += markup.front();
            markup.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace wm
