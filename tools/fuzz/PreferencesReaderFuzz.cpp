// Any preferences file is read or set aside, and every key can then be asked for in every type.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

// The reader alone, with no services running: files are written beside their target.
bool wm::Services::IsAlive() { return false; }

const std::string& wm::DataFolder() {
    static const std::string folder = "/tmp";
    return folder;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/wattmoor-fuzz-preferences-" + std::to_string(getpid()) + ".json";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    const wm::Preferences preferences(file);
    for (const char* key : {"SavedLevel", "soundVolume", "GameStarted", ""}) {
        (void)preferences.GetInt(key);
        (void)preferences.GetFloat(key);
        (void)preferences.GetString(key);
    }
    std::remove(file.c_str());
    for (int copy = 0; copy < 4; ++copy) std::remove(wm::RoomForDamagedCopy(file).c_str());
    return 0;
}
