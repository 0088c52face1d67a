#pragma once

#include <bit>
#include <cstdint>

/// The codes of the MS-NRBF format that the reader and the writer share.
namespace wm::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they lie");

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    StringArray = 17,
};

enum class MemberType : std::uint8_t { Primitive = 0, String = 1, StringArray = 6, PrimitiveArray = 7 };

enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;

// A text's length comes first, seven bits to a byte, the top bit saying that more follow.
inline constexpr int lengthBits = 7;
inline constexpr unsigned moreLengthBytes = 0x80;

}  // namespace wm::nrbf
