// Any bytes given to the save reader are a record or a DamagedStream, never a crash, hang or huge allocation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/record/RecordSerializer.h"
#include "core/record/SaveData.h"
#include "platform/formats/ObjectStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        wm::RecordSerializer().Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const wm::DamagedStream&) {
    }
    return 0;
}
