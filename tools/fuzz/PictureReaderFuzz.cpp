// Any bytes given to the gallery's picture reader are a picture no larger than it shows, or nothing; never a crash or
// a huge allocation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/draw/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = wm::DecodePng(std::string_view(reinterpret_cast<const char*>(data), size));
    if (picture && std::max(picture->width, picture->height) > wm::largestPngSide) __builtin_trap();
    return 0;
}
