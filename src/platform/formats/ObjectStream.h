#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wm {

/// One flat object in the published MS-NRBF binary format: flags, integers, floats, texts, and lists of integers
/// or texts. All texts are views; a decoded object lives no longer than the bytes it was read from.
struct StreamObject {
    using Text = std::optional<std::string_view>;
    using Numbers = std::optional<std::vector<std::int32_t>>;
    using Texts = std::optional<std::vector<Text>>;
    using Value = std::variant<bool, std::int32_t, float, Text, Numbers, Texts>;

    struct Member {
        std::string_view name;
        Value value;

        friend bool operator==(const Member&, const Member&) = default;
    };

    std::string_view libraryName;
    std::string_view className;
    std::vector<Member> members;

    friend bool operator==(const StreamObject&, const StreamObject&) = default;
};

class DamagedStream : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string WriteObjectStream(const StreamObject& root);

/// Throws DamagedStream unless the bytes hold exactly one such object. Time and memory stay bounded whatever they
/// claim.
StreamObject ReadObjectStream(std::string_view bytes);

}  // namespace wm
