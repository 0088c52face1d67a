/*
 * Checks the services against a real temporary folder: files with their damaged or leftover
 * copies, the lock on the data folder, stored settings, languages, notifications, videos, links,
 * random numbers and sound volumes. The fixture runs the services in simulated mode; many tests
 * store state or spoil files, call Restart and look at what the next start made of them. Frames
 * are played by hand: BeginFrame moves the clock on, and EndFrame writes changed preferences.
 * Tests that need no running services use their classes directly.
 */
#include "platform/services/Services.h"

#include "platform/formats/JsonNesting.h"
#include "platform/services/Achievements.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Configuration.h"
#include "platform/services/Files.h"
#include "platform/services/Notifications.h"
#include "platform/services/Opener.h"
#include "platform/services/PhraseTable.h"
#include "platform/services/Phrases.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Videos.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace wm {
namespace {

/// A folder outside the data folder, removed even when the test fails.
struct FolderGoneAtTheEnd {
    std::string path;
    ~FolderGoneAtTheEnd() { DeleteFolder(path); }
};

/// An environment variable as the test sets it, and as it was once the test is over.
struct VariableSetInTheTest {
    VariableSetInTheTest(const char* name, const std::string& value) : name(name) {
        // Copied, because setenv may overwrite what getenv points to. An empty optional means that
        // the variable was not set, which the destructor tells apart from one that was set but
        // blank.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~VariableSetInTheTest() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    VariableSetInTheTest(const VariableSetInTheTest&) = delete;
    VariableSetInTheTest& operator=(const VariableSetInTheTest&) = delete;

    const char* name;
    std::optional<std::string> before;
};

class ServicesTest : public testing::Test {
protected:
    ServicesTest() { Restart(); }

    ~ServicesTest() override {
        // The services go first, as they may still write to the folder when they end.
        services.reset();
        DeleteFolder(folder);
    }

    void Restart(std::optional<TimeStamp> now = std::nullopt) {
        // The old services have to let go of the folder's lock before the new ones ask for it;
        // otherwise these would find the folder in use and write nothing.
        services.reset();
        services.emplace(ServiceOptions{.dataFolder = folder + "/", .simulated = true, .now = now});
    }

    const std::string folder = CreateTemporaryFolder();
    std::optional<Services> services;
};

TEST_F(ServicesTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    const std::string file = DataFolder() + "/saves/Ace.ink";
    WriteFileAtomically(file, "old");
    WriteFileAtomically(file, std::string("n\0w", 3));
    EXPECT_EQ(ReadFile(file), std::string("n\0w", 3));

    // Ace.ink is a file, so nothing can be made below it. The list then shows that no file was
    // left over, apart from the lock.
    EXPECT_THROW(WriteFileAtomically(file + "/inside", "x"), std::runtime_error);
    EXPECT_EQ(ListFilesRecursively(folder), (std::vector{folder + "/.lock", file}));
    EXPECT_FALSE(ReadFile(folder + "/saves"));
    EXPECT_TRUE(ListFiles(folder + "/missing").empty());
}

TEST_F(ServicesTest, PreferencesReachTheDiskWithTheirTypesByTheEndOfTheFrame) {
    Prefs().SetInt("count", -3);
    Prefs().SetFloat("volume", 1);
    Prefs().SetFloat("broken", INFINITY);
    Prefs().SetString("name", "Київ");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    services->EndFrame();

    const Preferences stored(folder + "/preferences.json");
    EXPECT_EQ(stored.GetInt("count"), -3);
    EXPECT_EQ(stored.GetFloat("volume"), 1);
    // A whole float keeps its type on disk, so asking for an integer gives the default instead of
    // 1.
    EXPECT_EQ(stored.GetInt("volume", 7), 7);
    EXPECT_EQ(stored.GetString("name"), "Київ");
    EXPECT_FALSE(stored.HasKey("gone"));
}

TEST_F(ServicesTest, DamagedFilesAreSetAside) {
    // Each is wrong in its own way: a value that is a list, broken JSON, a number in place of a
    // list, and a list in place of an object. The bad "b" costs the whole preferences file, so the
    // valid "a" is lost as well.
    const std::pair<std::string, std::string> damaged[] = {{"/preferences.json", R"({"a": 1, "b": []})"},
        {"/configuration.json", "{ oops"}, {"/achievements.json", R"({"unlocked": 4})"}, {"/notifications.json", "[]"}};
    for (const auto& [name, contents] : damaged) {
        WriteFileAtomically(folder + name, contents);
    }
    Restart();
    for (const auto& [name, contents] : damaged) {
        EXPECT_EQ(ReadFile(folder + name + ".damaged"), contents);
    }
    EXPECT_FALSE(Prefs().HasKey("a"));
    EXPECT_EQ(Config().Text("probe.url"), "https://example.com/");
}

// Puts a 1 inside depth pairs: Nested(2, "[", "]") gives [[1]].
std::string Nested(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += "1";
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

TEST_F(ServicesTest, FilesNestedTooDeeplyOrHoldingNumbersNoGameWritesAreSetAside) {
    const std::string notification =
        R"({"id": 1, "channel": "a", "title": "", "text": "", "fireTime": "", "icon": ""})";
    // The object around the brackets adds one level, so the preferences are deepestJson + 1 deep.
    // 1e300 fits no integer score, and 2147483647 is the largest 32-bit integer, which leaves no
    // next id to give out.
    const std::pair<std::string, std::string> damaged[] = {
        {"/configuration.json", Nested(15'000, R"({"a": )", "}")},
        {"/preferences.json", R"({"a": )" + Nested(deepestJson, "[", "]") + "}"},
        {"/achievements.json", R"({"unlocked": [], "bestScores": {"Rich": 1e300}})"},
        {"/notifications.json", R"({"lastId": 2147483647, "notifications": []})"},
    };
    for (const auto& [name, contents] : damaged) {
        WriteFileAtomically(folder + name, contents);
    }
    Restart();
    for (const auto& [name, contents] : damaged) {
        EXPECT_EQ(ReadFile(folder + name + ".damaged"), contents) << name;
    }

    // Just within the limits; then a notification with an id beyond the last one given out.
    for (const auto& [name, contents] : damaged) DeleteFile(folder + name + ".damaged");
    // Brackets in a string do not count.
    const std::string brackets = R"(\")" + std::string(100, '[');
    // The outer object and the deepestJson - 2 inside it make deepestJson - 1 levels. The string
    // starts with an escaped quote, so a scan that took this for the end of the string would count
    // the 100 brackets after it.
    WriteFileAtomically(folder + "/configuration.json",
        R"({"b": ")" + brackets + R"(", "a": )" + Nested(deepestJson - 2, R"({"a": )", "}") + "}");
    WriteFileAtomically(folder + "/achievements.json", R"({"unlocked": [], "bestScores": {"Rich": -2147483648}})");
    WriteFileAtomically(folder + "/notifications.json", R"({"lastId": 1, "notifications": [)" + notification + "]}");
    Restart();
    EXPECT_EQ(Achievements().BestScore("Rich"), -2147483648);
    EXPECT_EQ(Notifications().Status(1), NotificationStatus::Displayed);
    EXPECT_FALSE(FileExists(folder + "/configuration.json.damaged"));
    EXPECT_EQ(Config().Text("b"), "\"" + std::string(100, '['));

    // The first 8 characters, {"id": 1, are swapped for {"id": 2, which is above lastId.
    WriteFileAtomically(
        folder + "/notifications.json", R"({"lastId": 1, "notifications": [{"id": 2)" + notification.substr(8) + "]}");
    Restart();
    EXPECT_TRUE(FileExists(folder + "/notifications.json.damaged"));
}

TEST_F(ServicesTest, APreferenceThatCannotBeHeldOrWrittenBackIsLostAlone) {
    // 1e300 is too large for a float, 4294967296 is 2^32 and too large for a 32-bit integer, and
    // null holds no value. Each is dropped by itself, unlike a list, which costs the whole file.
    // SavedLevel holds a number, so asking for text gives the default.
    WriteFileAtomically(folder + "/preferences.json",
        R"({"SavedLevel": 5, "huge": 1e300, "wide": 4294967296, "old": null, "kept": "Ace", "volume": 0.5})");
    Restart();
    EXPECT_FALSE(Prefs().Holds<std::string>("SavedLevel"));
    EXPECT_EQ(Prefs().GetString("SavedLevel", "none"), "none");
    for (const char* lost : {"huge", "wide", "old"}) EXPECT_FALSE(Prefs().HasKey(lost)) << lost;
    EXPECT_EQ(Prefs().GetString("kept"), "Ace");
    EXPECT_EQ(Prefs().GetFloat("volume"), 0.5F);

    Prefs().SetInt("count", 1);
    services->EndFrame();
    Restart();
    EXPECT_EQ(Prefs().GetString("kept"), "Ace");
    EXPECT_FALSE(FileExists(folder + "/preferences.json.damaged"));
}

TEST_F(ServicesTest, EveryDamagedCopyIsKeptUntilFourNewerOnesFollow) {
    // The newest copy has no number and the older ones move up: after round 5 they hold 5, 4, 3
    // and 2, and the copy from round 1 is gone.
    for (int round = 1; round <= 5; ++round) {
        WriteFileAtomically(folder + "/preferences.json", "{ damaged " + std::to_string(round));
        Restart();
    }
    const std::string file = folder + "/preferences.json";
    EXPECT_EQ(ReadFile(file + ".damaged"), "{ damaged 5");
    EXPECT_EQ(ReadFile(file + ".1.damaged"), "{ damaged 4");
    EXPECT_EQ(ReadFile(file + ".3.damaged"), "{ damaged 2");
    EXPECT_FALSE(IsTaken(file + ".4.damaged"));
}

TEST_F(ServicesTest, APreferencesFileThatIsNoPlainFileOrTooLargeIsSetAsideUnread) {
    const std::string file = folder + "/preferences.json";
    const std::function<void()> shapes[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },            // would hold the start up for ever
        [&] { std::filesystem::create_symlink("/dev/zero", file); },  // would fill the memory
        [&] { WriteFileAtomically(file, "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}"); },
    };
    for (const auto& make : shapes) {
        make();
        Restart();
        EXPECT_FALSE(Prefs().HasKey("a"));
        EXPECT_TRUE(IsTaken(file + ".damaged"));
        Prefs().SetInt("b", 1);
        services->EndFrame();
        EXPECT_TRUE(FileExists(file));
        DeleteFile(file);
    }
}

TEST_F(ServicesTest, TemporaryFilesLeftByAKillAreClearedOnceStaleAndNeverListed) {
    CreateFolder(folder + "/saves");
    // The last was written while the clock ran an hour ahead.
    const std::pair<std::string, std::chrono::hours> stale[] = {
        {folder + "/.staging/.writing-aB3dE9", std::chrono::hours(-1)},
        {folder + "/saves/.writing-Xy12Zq", std::chrono::hours(-1)},
        {folder + "/saves/.writing-Ahead1", std::chrono::hours(1)}};
    const std::string fresh = folder + "/saves/.writing-Fresh1";
    for (const auto& [path, age] : stale) {
        WriteFileAtomically(path, "cut off");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() + age);
    }
    WriteFileAtomically(fresh, "being written");
    // Only five characters follow the prefix, one of them a dot, so this is a company's file that
    // merely begins like a temporary one. It has to be listed and kept.
    WriteFileAtomically(folder + "/saves/.writing-a.ink", "a company");
    EXPECT_EQ(ListFiles(folder + "/saves"), std::vector{folder + "/saves/.writing-a.ink"});

    Restart();
    for (const auto& [path, age] : stale) EXPECT_FALSE(IsTaken(path)) << path;
    EXPECT_TRUE(FileExists(fresh));
    EXPECT_TRUE(FileExists(folder + "/saves/.writing-a.ink"));
}

TEST(CacheFolder, TemporaryFilesLeftThereAreClearedOnceStaleToo) {
    const FolderGoneAtTheEnd home{CreateTemporaryFolder()};
    const VariableSetInTheTest data{"XDG_DATA_HOME", home.path + "/data"};
    const VariableSetInTheTest caches{"XDG_CACHE_HOME", home.path + "/cache"};
    const std::string cache = home.path + "/cache/wattmoor";
    const std::string stale[] = {cache + "/.writing-Share1", cache + "/cards/.writing-Card12"};
    const std::string kept[] = {cache + "/.writing-Fresh1", cache + "/sharedImage.png"};
    for (const std::string& file : stale) {
        WriteFileAtomically(file, "cut off");
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    for (const std::string& file : kept) WriteFileAtomically(file, "kept");
    // As old as the stale files but without a temporary name: age alone must not get a file
    // cleared.
    std::filesystem::last_write_time(
        cache + "/sharedImage.png", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    {
        const Services services({});
        EXPECT_EQ(CacheFolder(), cache);
    }
    for (const std::string& file : stale) EXPECT_FALSE(IsTaken(file)) << file;
    for (const std::string& file : kept) EXPECT_TRUE(FileExists(file)) << file;
}

/// Every file and folder below `folder`, with the bytes of each file and the time it was last written.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Everything(const std::string& folder) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // ReadFile gives nothing for a folder, hence the empty text. The times catch a file
        // written again with the same bytes, and a folder whose entries changed.
        found[entry.path().string()] = {ReadFile(entry.path().string()).value_or(""), entry.last_write_time()};
    }
    return found;
}

TEST_F(ServicesTest, ACopyOnAFolderThatAnotherHoldsSpeaksItsLanguageAndTouchesNoFile) {
    EXPECT_FALSE(FolderLock(folder).IsHeld());
    EXPECT_FALSE(IsDataFolderInUseElsewhere());
    Phrases().SetLanguage("Ukrainian");
    services->EndFrame();
    // This is work that a start on a free folder would do: set two damaged files aside and clear a
    // stale one. A copy without the lock has to leave all three.
    WriteFileAtomically(folder + "/achievements.json", "{ damaged");
    WriteFileAtomically(folder + "/configuration.json", "{ damaged");
    const std::string stale = folder + "/saves/.writing-aB3dE9";
    WriteFileAtomically(stale, "cut off");
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    services.reset();

    const FolderLock other(folder);
    ASSERT_TRUE(other.IsHeld());
    // Taken once the first services have ended and the other lock is held, so that a later
    // difference can only come from the second copy, its shutdown included.
    const auto before = Everything(folder);
    Restart();
    EXPECT_TRUE(IsDataFolderInUseElsewhere());
    EXPECT_EQ(Phrases().Language(), "Ukrainian");
    Prefs().SetInt("count", 1);
    EXPECT_FALSE(Prefs().Save());
    services->EndFrame();
    services.reset();
    EXPECT_EQ(Everything(folder), before);
}

TEST_F(ServicesTest, ALockHandedToTheServicesKeepsTheFolderBetweenOneStartAndTheNext) {
    services.reset();
    const FolderLock held(folder);
    ASSERT_TRUE(held.IsHeld());
    for (int start = 0; start < 2; ++start) {
        // The services get the lock by pointer, so they must end before held does; the reset in
        // the loop sees to it. The failed attempt after it shows that they did not release the
        // lock either.
        services.emplace(ServiceOptions{.dataFolder = folder, .simulated = true, .folderLock = &held});
        EXPECT_FALSE(IsDataFolderInUseElsewhere());
        services.reset();
        EXPECT_FALSE(FolderLock(folder).IsHeld()) << start;
    }
}

TEST_F(ServicesTest, PreferencesThatCouldNotBeWrittenAreWrittenAtTheNextSave) {
    const std::string file = folder + "/preferences.json";
    // Saved by the frames a few seconds later, or at once by a save that the game asks for.
    for (const int count : {1, 2}) {
        DeleteFile(file);
        CreateFolder(file);  // no file can be renamed into its place
        Prefs().SetInt("count", count);
        services->EndFrame();
        DeleteFolder(file);
        EXPECT_FALSE(IsTaken(file));
        // A failed save is not tried again in the very next frame. It is tried after 5 more
        // seconds, or at once by Save().
        services->EndFrame();
        EXPECT_FALSE(IsTaken(file)) << "a full disk is not written at every frame";
        if (count == 1) {
            services->BeginFrame(5);
            services->EndFrame();
        } else {
            EXPECT_TRUE(Prefs().Save());
        }
        EXPECT_EQ(Preferences(file).GetInt("count"), count);
    }
}

TEST_F(ServicesTest, OnlyTemporaryFilesAreClearedWhereverTheStagingFolderLeads) {
    const std::string elsewhere = CreateTemporaryFolder();
    const FolderGoneAtTheEnd gone{elsewhere};
    WriteFileAtomically(elsewhere + "/notes.txt", "someone else's");
    std::filesystem::last_write_time(
        elsewhere + "/notes.txt", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    DeleteFolder(folder + "/.staging");
    // notes.txt is an hour old and now lies where the clearing looks, so only its name keeps it
    // from being deleted.
    std::filesystem::create_directory_symlink(elsewhere, folder + "/.staging");

    Restart();
    EXPECT_TRUE(FileExists(elsewhere + "/notes.txt"));
}

TEST_F(ServicesTest, AStagingPlaceThatIsNoFolderIsLeftAsItIsAndTheFileWrittenBesideItsTarget) {
    const std::string staging = folder + "/.staging";
    const std::string file = folder + "/saves/Ace.ink";
    const std::function<void()> obstacles[] = {[&] { std::ofstream(staging) << "someone's"; },
        [&] { std::filesystem::create_symlink(folder + "/nowhere", staging); }};
    for (const auto& obstacle : obstacles) {
        DeleteFolder(staging);
        obstacle();
        WriteFileAtomically(file, "saved");
        EXPECT_EQ(ReadFile(file), "saved");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "/saves"), {}), 1);
        EXPECT_FALSE(FolderExists(staging));
    }
    // The link to nowhere has to go first: a stream opened on it would make the file it points to,
    // not one at this path.
    DeleteFile(staging);
    std::ofstream(staging) << "someone's";
    Restart();
    WriteFileAtomically(file, "saved again");
    EXPECT_EQ(ReadFile(staging), "someone's");
}

TEST_F(ServicesTest, AFailedWriteNamesTheFolderWhereItsFileCouldNotBeMade) {
    CreateFolder(folder + "/.staging");
    CreateFolder(folder + "/saves");
    // Root may write anywhere, so the write is made as nobody, who may write in the saves alone.
    chmod(folder.c_str(), 0755);
    // Only root can make files here now, while saves stays open to everyone, so the error has to
    // name .staging. A staging folder that refuses files makes the write fail, whereas a staging
    // place that is no folder is passed over.
    chmod((folder + "/.staging").c_str(), 0555);
    chmod((folder + "/saves").c_str(), 0777);
    const auto write = [&] {
        // Runs in the child process of EXPECT_EXIT, so giving up root does not touch the other
        // tests. Code 2 means that the user could not be changed, 1 that the write failed as
        // expected and 0 that it went through.
        if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
        try {
            WriteFileAtomically(folder + "/saves/Ace.ink", "saved");
        } catch (const std::runtime_error& failure) {
            std::fputs(failure.what(), stderr);
            std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(
        write(), testing::ExitedWithCode(1), "Cannot write .*/saves/Ace.ink: cannot make a file in .*/\\.staging: ");
}

TEST_F(ServicesTest, AFolderOnAnotherDiskIsWrittenWhole) {
    struct stat shared {};
    struct stat data {};
    // A rename cannot cross file systems, so the case needs two of them; with equal device numbers
    // there is nothing to test.
    if (stat("/dev/shm", &shared) != 0 || stat(folder.c_str(), &data) != 0 || shared.st_dev == data.st_dev) {
        GTEST_SKIP() << "no second file system to link to";
    }
    std::string elsewhere = "/dev/shm/wattmoor-XXXXXX";
    ASSERT_NE(mkdtemp(elsewhere.data()), nullptr);
    const FolderGoneAtTheEnd gone{elsewhere};
    std::filesystem::create_directory_symlink(elsewhere, folder + "/saves");

    const std::string file = folder + "/saves/Ace.ink";
    WriteFileAtomically(file, "old");
    WriteFileAtomically(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(ListFiles(folder + "/saves"), std::vector{file});
    // Nothing is left beside it, not even a hidden temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1);
}

TEST(JoinInside, TakesOnlyNamesThatStayInsideTheFolder) {
    // A name that is empty, starts with a slash, or holds a backslash, a zero byte or .. as a
    // whole part gives the fallback, even reports/.., which would only lead back to the folder.
    // Dots within a name are accepted, and nothing is tidied up: ./crashes keeps its dot. The
    // length 18 keeps what follows the zero byte in the name.
    const std::pair<std::string, std::string> rows[] = {{"crashes", "/data/crashes"},
        {"reports/2026", "/data/reports/2026"}, {"a..b/..c", "/data/a..b/..c"}, {"./crashes", "/data/./crashes"},
        {"../../escape-crash", "/data/crashes"}, {"reports/../../out", "/data/crashes"}, {"..", "/data/crashes"},
        {"reports/..", "/data/crashes"}, {"/tmp/evil", "/data/crashes"}, {"\\\\server\\share", "/data/crashes"},
        {"C:\\evil", "/data/crashes"}, {"", "/data/crashes"},
        {std::string("crashes\0/../../out", 18), "/data/crashes"}};
    for (const auto& [name, joined] : rows) EXPECT_EQ(JoinInside("/data", name, "crashes"), joined) << name;
}

TEST_F(ServicesTest, TheDataFolderOverridesSingleSettings) {
    WriteFileAtomically(folder + "/configuration.json", R"({"videos": {"testMode": true}})");
    Restart();
    // The file replaces one key only; its neighbour under videos still comes from the packaged
    // settings, and Packaged() ignores the file.
    EXPECT_TRUE(Config().Flag("videos.testMode"));
    EXPECT_EQ(Config().Text("videos.androidRewardedUnit"), "Rewarded_Android");
    EXPECT_EQ(Config().Packaged("videos.testMode"), "false");
}

TEST_F(ServicesTest, SkippingMovesTheDeviceClockButNotTheTimePlayed) {
    const TimeStamp start = Clock().UtcNow();
    services->BeginFrame(0.5F);
    services->SkipTime(3600);
    EXPECT_EQ(Clock().UtcNow().SecondsSince(start), 3600.5);
    EXPECT_EQ(Clock().SecondsSinceStart(), 0.5);
}

TEST_F(ServicesTest, TheLanguageIsStoredAndTokensAreFilledOnce) {
    const int revision = Phrases().Revision();
    EXPECT_FALSE(Phrases().SetLanguage("Klingon"));
    EXPECT_TRUE(Phrases().SetLanguage("German"));
    EXPECT_NE(Phrases().Revision(), revision);
    Restart();
    EXPECT_EQ(Phrases().LanguageIndex(), 7);

    EXPECT_EQ(Phrase("No such key").Text(), "No such key");
    // The value of number contains the text of another token. It stays as it is, because what was
    // filled in is not searched for tokens again.
    const Phrase typed = Phrase("Gallery_Position").With("number", "<b>{count}").With("count", "3");
    EXPECT_EQ(typed.Text(), "<b>{count} von 3");
}

TEST(PhraseTable, FallsBackToEnglish) {
    PhraseTable table;
    // Only the first colon separates the language from its text, \n becomes a line break, and the
    // carriage returns are dropped. The blank German text counts as missing, so index 7 gives the
    // English one.
    table.Add("# A note\r\n[Дві мови]\r\nen: One: 1\\nTwo\r\nuk: Один\r\nde:\r\n", "test");
    EXPECT_EQ(*table.Find("Дві мови", 1), "Один");
    EXPECT_EQ(*table.Find("Дві мови", 7), "One: 1\nTwo");
    EXPECT_EQ(table.Find("Other", 0), nullptr);
}

TEST_F(ServicesTest, AchievementsAndBestScoresOutliveARestart) {
    Achievements().Unlock("Yacht");
    Achievements().Unlock("");
    Achievements().SubmitScore("Rich", 50);
    Achievements().SubmitScore("Rich", 20);
    Restart();
    EXPECT_TRUE(Achievements().IsUnlocked("Yacht"));
    EXPECT_FALSE(Achievements().IsUnlocked(""));
    EXPECT_EQ(Achievements().BestScore("Rich"), 50);
}

TEST_F(ServicesTest, ANotificationIsHandedOutOnceAndOnlyIfItFallsDueDuringPlay) {
    const TimeStamp start = Clock().LocalNow();
    const int missed = Notifications().Schedule({"a", "Missed", "", start.PlusHours(1), ""});
    Notifications().Schedule({"a", "Seen", "", start.PlusHours(3), ""});
    Notifications().Cancel(Notifications().Schedule({"a", "Cancelled", "", start.PlusHours(3), ""}));

    // Starts two hours later: the first fell due while the game was closed, so it counts as
    // displayed and is not handed out. The third hour then brings "Seen" once, and nothing for the
    // cancelled one.
    Restart(start.PlusHours(2));
    EXPECT_EQ(Notifications().Status(missed), NotificationStatus::Displayed);
    Notifications().RemoveAllDisplayed();
    EXPECT_EQ(Notifications().Status(missed), NotificationStatus::Unknown);
    EXPECT_FALSE(Notifications().TakeDue(Clock().UtcNow()));
    EXPECT_EQ(Notifications().TakeDue(start.PlusHours(3)).value().title, "Seen");
    EXPECT_FALSE(Notifications().TakeDue(start.PlusHours(9)));
}

TEST_F(ServicesTest, AVideoEndsOnceAsCompletedOrSkipped) {
    std::vector<VideoCompletion> endings;
    const auto note = [&](const std::string&, VideoCompletion ending) { endings.push_back(ending); };
    // Show returns true when it starts nothing: here the videos are not initialized yet, and below
    // one is already running. Such calls report no ending, so four calls to Show give only two
    // endings.
    EXPECT_TRUE(Videos().Show("unit", note));
    Videos().Initialize("game", false);

    EXPECT_FALSE(Videos().Show("unit", note));
    EXPECT_TRUE(Videos().Show("unit", note));
    services->BeginFrame(VideoService::clipSeconds);
    Videos().Skip();
    Videos().Show("unit", note);
    Videos().Skip();
    services->BeginFrame(VideoService::clipSeconds);
    EXPECT_EQ(endings, (std::vector{VideoCompletion::Completed, VideoCompletion::Skipped}));
}

TEST_F(ServicesTest, OnlySafeLinksOpenAndSoundsDoNotCrowdThemOutOfTheJournal) {
    for (const char* link : {"", "--help", "file:///etc/passwd", "https://example.com/a;b"}) {
        Opener().OpenLink(link);
    }
    EXPECT_EQ(services->Journal().size(), 1U);
    // The journal keeps 1000 entries, here 999 sounds and the link, although the link is the
    // oldest. Dropping simply the oldest entry would have lost it.
    for (int play = 0; play < 1500; ++play) {
        Audio().Play("Coins");
    }
    EXPECT_EQ(services->Journal().size(), 1000U);
    EXPECT_EQ(services->Journal().front(), (JournalEntry{"links", "open", "https://example.com/a;b"}));
}

TEST(Random, KeepsToItsRangesAndItsSequence) {
    // The first SplitMix64 number for seed 0 is 0xE220A8397B1DCDAF.
    EXPECT_EQ(Random(0).Range(0, 0x10000), 0xCDAF);

    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper end is left out for integers but allowed for floats. With a fixed seed the 200
        // draws are the same in each run.
        seen.insert(random.Range(-1, 2));
        const float value = random.Range(0.25F, 0.5F);
        EXPECT_TRUE(value >= 0.25F && value <= 0.5F);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

struct GainMeter : AudioDevice {
    // Refuses a voice that is already playing but takes any clip name. A voice stays active until
    // Stop, as no clip ends by itself here.
    bool Start(int voice, const std::string&, bool, float gain) override { return gains.emplace(voice, gain).second; }
    void SetGain(int voice, float gain) override { gains.at(voice) = gain; }
    void SetPaused(int, bool) override {}
    void Stop(int voice) override { gains.erase(voice); }
    bool IsActive(int voice) const override { return gains.contains(voice); }

    std::map<int, float> gains;
};

TEST(AudioMixer, MultipliesVolumesAndFadesFromWhereItIs) {
    auto device = std::make_unique<GainMeter>();
    const std::map<int, float>& gains = device->gains;
    AudioMixer mixer(std::move(device));
    const Voice music = mixer.PlayMusic("Coins");
    const auto musicGain = [&] { return gains.at(static_cast<int>(music)); };
    EXPECT_EQ(mixer.PlayMusic("Coins"), music);

    mixer.SetParameter("SoundVolume", -INFINITY);
    // -20 dB is a factor of 0.1, so with the listener at 0.5 the music plays at 0.05. Minus
    // infinity silences the sounds alone.
    mixer.SetParameter("MusicVolume", -20);
    mixer.SetListenerVolume(0.5F);
    EXPECT_EQ(gains.at(static_cast<int>(mixer.Play("Coins"))), 0);
    EXPECT_FLOAT_EQ(musicGain(), 0.05F);

    // Half way to mute the factor is 0.5. The way back starts there and not at 0, so after 1 of
    // its 2 s it is 0.75.
    mixer.TransitionTo(AudioSnapshot::Mute, 4);
    mixer.Advance(2);
    mixer.TransitionTo(AudioSnapshot::Normal, 2);
    mixer.Advance(1);
    EXPECT_FLOAT_EQ(musicGain(), 0.05F * 0.75F);

    mixer.StopSounds();
    EXPECT_EQ(gains.size(), 1U);
    // The device would accept this name, so it is the mixer that turns it down.
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play("No such clip")));
}

}  // namespace
}  // namespace wm
