/*
 * Scans a JSON text once, without parsing it, and gives up at the first bracket that nests past
 * `deepestJson`.
 */
#include "platform/formats/JsonNesting.h"

namespace wm {

bool IsShallowJson(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char character = text[position];
        if (isInString) {
            if (character == '\\') {
                // Steps over the escaped character as well, so that \" inside a string does not
                // end it.
                ++position;
            } else if (character == '"') {
                isInString = false;
            }
        } else if (character == '"') {
            isInString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > deepestJson) return false;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace wm
