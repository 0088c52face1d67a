#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace wm {

/// A text of the record. The save file tells "never set" from "empty"; to the game both read as an empty text.
class NullableString {
public:
    NullableString() = default;
    NullableString(std::string text) : text_(std::move(text)), isSet_(true) {}
    NullableString(std::string_view text) : text_(text), isSet_(true) {}
    NullableString(const char* text) : text_(text), isSet_(true) {}

    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }

    bool IsNull() const { return !isSet_; }
    bool IsNullOrEmpty() const { return text_.empty(); }

    friend bool operator==(const NullableString&, const NullableString&) = default;

private:
    std::string text_;
    bool isSet_ = false;
};

}  // namespace wm
