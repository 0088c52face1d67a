// Any text given to the rocket file's reader is a catalogue or an exception, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "expansion/rockets/RocketJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        wm::ReadRocketJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    return 0;
}
