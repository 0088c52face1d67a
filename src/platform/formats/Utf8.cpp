/*
 * Converts between UTF-8 bytes and code points, one character at a time. Utf8Length and Utf8Prefix
 * both step with DecodeUtf8, so they agree on what counts as a character: an invalid byte is one.
 * Each step moves on by at least a byte, which ends their loops.
 */
#include "platform/formats/Utf8.h"

#include <bit>

namespace wm {
namespace {

/// By the number of bytes: the smallest code point that needs so many.
constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::size_t longestSequence = 4;

bool IsCharacter(char32_t codePoint) {
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint <= 0x10FFFF && !isSurrogate;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    // Moves one byte on at once; only the successful end skips the whole sequence.
    const std::size_t start = position++;
    const auto lead = static_cast<unsigned char>(text[start]);
    // Leading one bits give the length: none for ASCII, one for a stray continuation byte, two to
    // four for a sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > longestSequence || start + length > text.size()) {
        return replacementCharacter;
    }
    // E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        codePoint = codePoint << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Turns down overlong spellings, such as C0 80 for zero.
    if (codePoint < smallestOfLength[length] || !IsCharacter(codePoint)) {
        return replacementCharacter;
    }
    position = start + length;
    return codePoint;
}

std::string EncodeUtf8(char32_t codePoint) {
    if (!IsCharacter(codePoint)) {
        codePoint = replacementCharacter;
    }
    std::size_t length = longestSequence;
    // Stops at length 1 at the latest, where the smallest code point is 0.
    while (codePoint < smallestOfLength[length]) {
        --length;
    }
    std::string bytes(length, '\0');
    for (std::size_t index = length - 1; index > 0; --index) {
        bytes[index] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    // For three bytes the shift gives 0x1FE0, and the cast keeps E0.
    const unsigned lengthMark = length == 1 ? 0 : 0xFF00U >> length;
    bytes[0] = static_cast<char>(lengthMark | codePoint);
    return bytes;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        DecodeUtf8(text, position);
    }
    return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t position = 0;
    for (; characters > 0 && position < text.size(); --characters) {
        DecodeUtf8(text, position);
    }
    return text.substr(0, position);
}

}  // namespace wm
