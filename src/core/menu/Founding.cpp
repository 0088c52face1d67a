#include "core/menu/Founding.h"

#include "core/record/SaveData.h"
#include "core/record/SerializationManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"

#include <optional>
#include <stdexcept>

namespace wm {
namespace {

constexpr std::string_view companyKeys[] = {"chargerLastClaimedTime", "sharingLastClaimedTime", "Card_Tut_Piece",
    "Datetime_Started", "Duration", "PriceForOpenNow", "StarBaseDeadLine", "ProduceDeadLine", "lastStarBaseTimeChanged",
    "lastProduceTimeChanged", "isStickerActive", "isFontActive"};

struct NumberedKeys {
    const char* stem;
    int count;
};

constexpr int countries = 37;
constexpr int backpackSlots = 4;
constexpr int spaceportSites = 3;
constexpr NumberedKeys numberedCompanyKeys[] = {{"pinCountryBlue", countries}, {"pinCountryYellow", countries},
    {"pinCountryLand", countries}, {"BPSlot", backpackSlots}, {"BPSlot_TimerStarted", backpackSlots},
    {"starBaseBuild", spaceportSites}};

void ForgetCompanyPreferences() {
    for (const std::string_view key : companyKeys) Prefs().DeleteKey(key);
    for (const auto& [stem, count] : numberedCompanyKeys) {
        for (int number = 0; number < count; ++number) Prefs().DeleteKey(stem + std::to_string(number));
    }
    Prefs().SetInt("GameStarted", 0);
}

}  // namespace

std::string GalleryFolder() { return DataFolder() + "/e-bike"; }

void FoundCompany(const std::string& name) {
    SaveData record = Record();
    record.savedCompanyName = name;
    record.coinsCost = startingCoins;
    record.heartAmount = startingHearts;
    const CivilTime today = Clock().LocalNow().Civil();
    record.days = today.day;
    record.month = today.month;
    record.year = today.year;
    if (record.isToMainMenu) ResetForNextCompany(record);

    // Nothing of the last company is touched before the new one and the preferences that lead to it are on disk.
    // A file of that name, often the last company's own, is kept in memory to be put back if the preferences fail;
    // it fits again, as the new save that replaced it took at least its room.
    const std::string file = SerializationManager::PathOf(name);
    const bool isNewFile = !IsTaken(file);
    const std::optional<std::string> replaced = isNewFile ? std::nullopt : ReadFile(file);
    if (!isNewFile && !replaced) throw std::runtime_error("Cannot read " + file + ", which the new company replaces");
    SerializationManager::Save(name, record);
    const Preferences before = Prefs();
    ForgetCompanyPreferences();
    Prefs().SetString(savedLevelKey, name);
    if (!Prefs().Save()) {
        Prefs() = before;
        if (replaced) {
            WriteFileAtomically(file, *replaced);
        } else {
            DeleteFile(file);
        }
        throw std::runtime_error("Cannot write the preferences");
    }
    Record() = record;
}

}  // namespace wm
