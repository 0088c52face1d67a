/*
 * Checks how a company's record travels to disk and back: founding and saving write it into the
 * save folder, and loading reads it again and brings its values within limits. The tests feed this
 * path odd names, damaged or cut bytes, values out of range and writes that stop midway. They
 * share the record behind Record(), so two of them clear it before loading, to be sure that what
 * they find came from the file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <random>

#include "core/menu/Founding.h"
#include "core/record/SaveData.h"
#include "core/record/SaveDataLimits.h"
#include "core/record/SerializationManager.h"
#include "platform/formats/ObjectStream.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

namespace wm {
namespace {

using namespace std::string_literals;

class SaveFile : public testing::Test {
protected:
    // services_ is built before this body runs and destroyed after the destructor's body, so the
    // record is emptied both times with the services in place.
    SaveFile() { Record() = {}; }
    ~SaveFile() override { Record() = {}; }

    static std::vector<std::string> Saves() { return ListFiles(SerializationManager::SaveFolder()); }
    // Fills the shared record as a side effect, so a caller can compare what it reads with
    // Record(). One bike name stands at 0 and again at 700, and a price fills the last slot, 998,
    // so the bytes hold text, a repeat and both ends of a history.
    static std::string BytesOfAPlayedCompany() {
        Record().savedCompanyName = "Вело";
        Record().arrayBikeName[0] = Record().arrayBikeName[700] = "Moorhen";
        Record().arrayPrice[998] = 4000;
        return RecordSerializer().Serialize(Record());
    }

    // The clock's fixed start is the date that a newly founded company must carry.
    Services services_{{.simulated = true, .now = TimeStamp::FromUtc({2031, 3, 14})}};
};

TEST_F(SaveFile, AnyNameStaysInTheSaveFolderAndLoadsAgain) {
    std::string bicycles;
    // A thousand bicycles are 4000 bytes in UTF-8, so a limit on bytes is met far sooner than with
    // the thousand plain letters.
    for (int count = 0; count < 1000; ++count) bicycles += "🚲";
    // The s suffix keeps the zero byte and what follows it, which a plain literal would lose on
    // becoming a std::string.
    const std::string names[] = {"", ".", "..", "../../outside", "/etc/passwd", "a\\b/c", "nul\0inside"s, "🚲 Вело",
        "<b>{company}</b>", "line\nbreak", "\xFF\xC0 broken", std::string(1000, 'x'), bicycles};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 20));
        FoundCompany(name);
        // Exactly one file must be in the folder, so the name neither led elsewhere nor left a
        // second save. The deletion that ends each round keeps this count true.
        ASSERT_EQ(Saves().size(), 1u);
        EXPECT_TRUE(Saves()[0].ends_with(".ink"));

        // As the next start would find it.
        Record() = {};
        // The preferences are opened anew from their file and not through Prefs(), so the key must
        // already be on disk. Otherwise "no company" comes back and the name check fails.
        LoadCompany(Preferences(DataFolder() + "/preferences.json").GetString(savedLevelKey, "no company"));
        EXPECT_EQ(Record().savedCompanyName.Text(), name);
        EXPECT_EQ(Record().coinsCost, startingCoins);
        DeleteFile(Saves()[0]);
    }
}

TEST_F(SaveFile, AFirstCompanyIsTheDefaultRecordWithNameFundsAndDate) {
    // Of these three leftovers founding drops the first two, which belong to a company's progress,
    // and keeps the sound setting.
    for (const char* key : {"pinCountryLand36", "BPSlot3", "soundVolume"}) Prefs().SetInt(key, 1);
    FoundCompany("Moor/hen");

    SaveData expected;
    expected.savedCompanyName = "Moor/hen";
    // The funds are written out as numbers instead of startingCoins, so a change to that constant
    // shows up here.
    expected.coinsCost = 1'500'000;
    expected.heartAmount = 150;
    std::tie(expected.year, expected.month, expected.days) = std::tuple(2031, 3, 14);
    // The slash becomes an underscore in the file's name only, while the record keeps the name as
    // it was typed.
    EXPECT_TRUE(*SerializationManager::Load(DataFolder() + "/saves/Moor_hen.ink") == expected);
    EXPECT_FALSE(Prefs().HasKey("pinCountryLand36") || Prefs().HasKey("BPSlot3"));
    EXPECT_TRUE(Prefs().HasKey("soundVolume"));
}

TEST_F(SaveFile, ADamagedFileIsKeptAndTheCompanyKeepsItsName) {
    WriteFileAtomically(SerializationManager::PathOf("Moorhen"), "not a save");
    LoadCompany("Moorhen");
    SerializationManager::Save(Record().savedCompanyName.Text(), Record());

    // The new save takes the usual path under the name that survived the failed load, and the
    // unreadable bytes lie in the damaged folder instead of being overwritten.
    EXPECT_EQ(Saves(), std::vector{SerializationManager::PathOf("Moorhen")});
    EXPECT_EQ(ReadFile(DataFolder() + "/damaged/save-1.ink"), "not a save");
}

TEST_F(SaveFile, OnlyARecordIsAcceptedAndShortHistoriesArePadded) {
    // Two ranks, no bike names and a field the record doesn't have: the short histories are filled
    // up to full length, the unknown field is passed over, and a field left out, such as rent,
    // keeps its default.
    StreamObject object{"Any", "SaveData",
        {{"arrayRank", StreamObject::Numbers{{7, 8}}}, {"arrayBikeName", StreamObject::Texts{}}, {"unknown", 1}}};
    const auto record = RecordSerializer().Deserialize(WriteObjectStream(object));
    EXPECT_EQ(record->arrayRank[1], 8);
    EXPECT_EQ(record->arrayRank[998], 0);
    EXPECT_EQ(record->rent, 20'000);

    object.className = "Other";
    EXPECT_THROW(RecordSerializer().Deserialize(WriteObjectStream(object)), DamagedStream);
    // A known field of the wrong type is refused, not converted: fans is a number and is given
    // true.
    EXPECT_THROW(
        RecordSerializer().Deserialize(WriteObjectStream({"Any", "SaveData", {{"fans", true}}})), DamagedStream);
}

TEST_F(SaveFile, ValuesNoGameWritesAreBroughtWithinTheGamesOwnLimitsWhenRead) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // Each row holds a member, the value saved and the value read back. A selection outside its
    // list falls back to 0, as frame 5 does, while a count or rank is held at its nearest bound,
    // as rank 11 becomes 10. Values within range, such as font 9 or wheel 19, must pass unchanged,
    // so that a limit set too tight fails as well.
    const struct {
        int SaveData::*member;
        int written;
        int read;
    } numbers[] = {{&SaveData::frameSelectedIndex, 5, 0}, {&SaveData::batterySelectedIndex, -1, 0},
        {&SaveData::engineSelectedIndex, most, 0}, {&SaveData::stickerSelectedIndex, 5, 0},
        {&SaveData::fontSelectedIndex, 9, 9}, {&SaveData::year, most, most}, {&SaveData::month, -5, 1},
        {&SaveData::days, 0, 1}, {&SaveData::spinnerWeelTimes, most, mostCounted},
        {&SaveData::currentLap, most, mostCounted}, {&SaveData::smallDreamAmount, least, 0},
        {&SaveData::loanMonthAmount, most, 11}, {&SaveData::casualNewsIndex, 11, 0},
        {&SaveData::signedContractIndex, 4, 0}, {&SaveData::rocketLaunchIndex, most, 0}, {&SaveData::pedalIndex, 15, 0},
        {&SaveData::wheelIndex, 19, 19}, {&SaveData::rankIndex, 11, 10},
        {&SaveData::createdBikesIndex, 1000, historyLength}, {&SaveData::employeeQuantity, 21, 21},
        {&SaveData::starBaseIndex, 2, 2}, {&SaveData::myFleetAmount, most, most},
        {&SaveData::passiveIncomeTotal, most, most}, {&SaveData::passiveIncomeSharing, -1, 0}};
    Record().savedCompanyName = "Moorhen";
    for (const auto& number : numbers) Record().*number.member = number.written;
    // Values that aren't finite read back as 0, but a huge finite one such as 1e30 is kept.
    Record().coinsCost = NAN;
    Record().heartAmount = INFINITY;
    Record().alpha36 = -INFINITY;
    Record().fans = 1e30F;
    Record().arrayFrames[998] = 8;
    Record().arrayBikeSold[0] = -1;
    Record().arrayBikeMade[1] = most;
    // A profit may be a loss, so the least integer survives, while the -1 bikes sold above reads
    // as 0.
    Record().arrayProfits[0] = least;
    SerializationManager::Save("Moorhen", Record());
    const std::optional<std::string> written = ReadFile(SerializationManager::PathOf("Moorhen"));

    Record() = {};
    LoadCompany("Moorhen");
    for (const auto& number : numbers) EXPECT_EQ(Record().*number.member, number.read) << number.written;
    EXPECT_EQ(std::tuple(Record().coinsCost, Record().heartAmount, Record().alpha36, Record().fans),
        std::tuple(0, 0, 0, 1e30F));
    EXPECT_EQ(std::tuple(Record().arrayFrames[998], Record().arrayBikeSold[0], Record().arrayProfits[0],
                  Record().arrayBikeMade[1]),
        std::tuple(0, 0, least, most));
    // Loading corrects only the record in memory, and the file keeps the bytes it was saved with.
    EXPECT_EQ(ReadFile(SerializationManager::PathOf("Moorhen")), written);

    // A month's end may be saved before the year turns, and a month from 34 on tells the calendar to start anew.
    for (const auto& [written, read] : {std::pair{13, 13}, {33, 33}, {34, 34}, {most, 34}}) {
        Record().month = written;
        SerializationManager::Save("Moorhen", Record());
        LoadCompany("Moorhen");
        EXPECT_EQ(Record().month, read) << written;
    }
}

TEST_F(SaveFile, TheReaderRefusesAFileCutAtAnyLength) {
    const std::string bytes = BytesOfAPlayedCompany();
    // The whole bytes must be readable first, or the refusals below would prove nothing about the
    // cut.
    ASSERT_TRUE(*RecordSerializer().Deserialize(bytes) == Record());
    // Runs from no bytes at all to one byte short, so no cut may pass for a shorter but complete
    // record.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_THROW(RecordSerializer().Deserialize(std::string_view(bytes).substr(0, length)), DamagedStream)
            << length;
    }
}

TEST_F(SaveFile, TheReaderSurvivesRandomDamage) {
    const std::string bytes = BytesOfAPlayedCompany();
    // The number histories are mostly zeros that any value may replace, so the damage aims at everything else.
    std::vector<std::size_t> targets;
    for (std::size_t place = 0; place < bytes.size(); ++place) {
        if (bytes[place] != 0) targets.push_back(place);
    }
    // The third entry needs the s suffix, as its leading zero byte would otherwise end it at once.
    const std::string hostile[] = {
        "\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF\xFF", "\0\0\0\x80"s, "\x0E\xFF\xFF\xFF\x7F", ""};

    // The fixed seed repeats the same damage on each run of a build, so a failing round can be
    // found again.
    std::mt19937 random(1);
    int refused = 0;
    constexpr int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
        std::string damaged = bytes;
        const std::size_t place = targets[random() % targets.size()];
        // Even rounds overwrite a single byte. Odd ones take out up to five bytes and put one of
        // the hostile runs in their place, which also shifts everything behind it.
        if (round % 2 == 0) {
            damaged[place] = static_cast<char>(random());
        } else {
            damaged.replace(place, random() % 6, hostile[random() % std::size(hostile)]);
        }
        try {
            const auto record = RecordSerializer().Deserialize(damaged);
            // Damage can go unnoticed, as when a letter of a name changes. The record that results
            // must still serialize to less than twice the size, so a damaged length can't swell
            // it.
            EXPECT_LT(RecordSerializer().Serialize(*record).size(), 2 * bytes.size());
        } catch (const DamagedStream&) {
            // Only DamagedStream counts as a refusal. Any other exception leaves the loop and
            // fails the test.
            ++refused;
        }
    }
    // Both outcomes must occur, or the rounds would have tried only one side of the reader.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
}

/// Lets files grow to `bytes` only. Beyond that the process is killed, or with `survive` the write fails.
void LimitFileSize(rlim_t bytes, bool survive) {
    std::signal(SIGXFSZ, survive ? SIG_IGN : SIG_DFL);
    const rlimit size{bytes, bytes}, noCoreDump{0, 0};
    // This lowers the hard limit too, which an ordinary process can't raise again, so the function
    // is called only inside the child processes of the exit tests below.
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &noCoreDump);
}

TEST_F(SaveFile, AWriteCutOffLeavesThePreviousSave) {
    FoundCompany("Moorhen");
    // Changed in memory only: a file that reads startingCoins is the previous save, and one that
    // reads 1 is the new one.
    Record().coinsCost = 1;
    const auto saveWithin = [](rlim_t bytes, bool survive) {
        LimitFileSize(bytes, survive);
        try {
            SerializationManager::Save("Moorhen", Record());
        } catch (const std::runtime_error&) {
            // Code 3 tells the parent that the save reported its failure by an exception. _exit
            // ends the child at once, without running exit handlers or static destructors copied
            // from the parent. Should the save not throw, the lambda returns and EXPECT_EXIT
            // fails.
            _exit(3);
        }
    };
    // The write is cut before its first byte, after one byte, after 4096, and one byte short of
    // the present save's size.
    for (const rlim_t bytes : {0ul, 1ul, 4096ul, std::filesystem::file_size(Saves()[0]) - 1}) {
        EXPECT_EXIT(saveWithin(bytes, false), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EXIT(saveWithin(bytes, true), testing::ExitedWithCode(3), "");
        // The limits and signal settings ended with the child processes, but the folder on disk is
        // shared, so the parent sees here what they left behind.
        ASSERT_EQ(Saves().size(), 1u);
        EXPECT_EQ(SerializationManager::Load(Saves()[0])->coinsCost, startingCoins);
    }
}

}  // namespace
}  // namespace wm
