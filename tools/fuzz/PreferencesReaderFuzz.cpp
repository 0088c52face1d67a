// Any preferences file is read or set aside, and every key can then be asked for in every type. The same bytes are
// then read as the achievements and the notifications, which are read or set aside alike.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/services/Achievements.h"
#include "platform/services/Files.h"
#include "platform/services/Journal.h"
#include "platform/services/Notifications.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

// The reader alone, with no services running: files are written beside their target.
bool wm::Services::IsAlive() { return false; }
void wm::NoteInJournal(std::string_view, std::string_view, std::string_view) {}

const std::string& wm::DataFolder() {
    static const std::string folder = "/tmp";
    return folder;
}

namespace {

const std::string file = "/tmp/wattmoor-fuzz-preferences-" + std::to_string(getpid()) + ".json";

void Write(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(data, 1, size, out);
    std::fclose(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Write(data, size);
    const wm::Preferences preferences(file);
    for (const char* key : {"SavedLevel", "soundVolume", "GameStarted", ""}) {
        (void)preferences.GetInt(key);
        (void)preferences.GetFloat(key);
        (void)preferences.GetString(key);
    }

    Write(data, size);
    const wm::AchievementStore achievements(file);
    (void)achievements.BestScore("Rich");
    Write(data, size);
    const wm::NotificationCenter notifications(file, wm::TimeStamp::FromUtc({2031, 3, 14}));
    (void)notifications.Status(1);

    std::remove(file.c_str());
    for (int copy = 0; copy < 4; ++copy) std::remove(wm::RoomForDamagedCopy(file).c_str());
    return 0;
}
