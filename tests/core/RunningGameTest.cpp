/*
 * Plays whole stretches of the real game through a Session and checks what survives: above all
 * saves that are damaged, misnamed or cannot be written, but also timers, names and volume. A
 * typical test stages a company, ends the game with kill, changes files or preferences while it is
 * down, and starts it again with continue. What must be compared later, such as the company's name
 * or the bytes of a file, is read before that change. Notices are pressed away like any other
 * control, since they stay in the way of the next step.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "core/menu/Founding.h"
#include "core/money/Game.h"
#include "core/record/RecordSerializer.h"
#include "core/record/SaveData.h"
#include "core/record/SaveDataLimits.h"
#include "core/record/SaveNotices.h"
#include "core/record/SerializationManager.h"
#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Node.h"
#include "platform/services/Audio.h"
#include "platform/services/Files.h"
#include "platform/services/Phrases.h"
#include "platform/services/Preferences.h"
#include "playtest/Session.h"

namespace wm {
namespace {

class RunningGame : public testing::Test {
protected:
    playtest::Session game_;

    // The file limit holds for the whole process, so it is lifted even when a test stops early.
    // This body runs before game_ is destroyed, so the session also closes without the limit.
    ~RunningGame() override { AllowSaves(); }

    /// As on a disk with little room left, no file may grow past 16 KB: the preferences are written, a save is not.
    void BlockSaves() {
        getrlimit(RLIMIT_FSIZE, &fileSize_);
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // special rights could not raise it again.
        const rlimit small{16 * 1024, fileSize_.rlim_max};
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the game can handle.
        fileSizeSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        isBlocked_ = true;
    }

    void AllowSaves() {
        // Without this, a test that never blocked saves would set the zeroed fileSize_ as its
        // limit, and no file could grow at all.
        if (!isBlocked_) return;
        setrlimit(RLIMIT_FSIZE, &fileSize_);
        std::signal(SIGXFSZ, fileSizeSignal_);
        isBlocked_ = false;
    }

private:
    rlimit fileSize_{};
    void (*fileSizeSignal_)(int) = SIG_DFL;
    bool isBlocked_ = false;
};

TEST_F(RunningGame, ThePrototypePaysOnceEvenIfFinanceIsClosedAmongTheErrors) {
    game_.Do("stage core-workshop\nset isHandClickBubbleVfx true");
    UIManager::Instance->CloseCreatBikeMenu();
    game_.Wait(61.5);
    const CountDownTimer& bar = *CountDownTimer::Instance;
    // The wait has to end in the errors stage, or the later steps would not test a payment that
    // has already been made.
    ASSERT_TRUE(bar.isErrorsTimer);
    const int earned = RoundToInt(bar.ratingEmployeesIndex * 10);
    EXPECT_EQ(Record().prototypeDesignRating, earned);

    // Opening and closing finance must not pay the rating a second time, and the prototype must
    // still come to its end, where the invitation appears.
    game_.Do("press progress/finance\npress finance/close\nwait-for invitation/skip");
    EXPECT_EQ(Record().prototypeDesignRating, earned);
    EXPECT_FALSE(UIManager::Instance->isPrototyping);
}

TEST_F(RunningGame, AProductionSpeedUpRunsTheRestAtAThirdASecond) {
    game_.Do("stage core-workshop");
    CountDownTimer2& bar = *CountDownTimer2::Instance;
    bar.circle->Show();
    game_.Wait(24);
    bar.ProducingSpeedupProgressOff();
    // The bar has to end between 1.7 and 1.9 seconds after the speed-up. At a third a second that
    // means about 0.6 of it was left: 0.6 / (1/3) = 1.8 seconds.
    game_.Wait(1.7);
    EXPECT_TRUE(bar.IsShown());
    game_.Wait(0.2);
    EXPECT_FALSE(bar.IsShown());
}

TEST_F(RunningGame, ACompanyWithADamagedFileIsSavedUnderItsOwnNameAgain) {
    game_.Do("stage fresh");
    const std::string name = Record().savedCompanyName;
    game_.Restart(false);
    WriteFileAtomically(SerializationManager::PathOf(name), "damaged");
    // The first continue meets the damaged file. The 77 coins found by the second one show that a
    // readable save has taken its place under the same name.
    game_.Do("expect-error Failed to load file at\ncontinue\nset coinsCost 77\nkill\ncontinue");

    EXPECT_EQ(Record().savedCompanyName.Text(), name);
    EXPECT_EQ(Record().coinsCost, 77);
}

TEST_F(RunningGame, ACompanyThatCannotBeOpenedIsToldOfAndKeepsItsRockets) {
    // Two ways to be unreadable: a file that has lost its first byte, and a folder where the file
    // should be.
    const std::function<void(const std::string&)> damages[] = {
        [](const std::string& save) { WriteFileAtomically(save, ReadFile(save)->substr(1)); },
        [](const std::string& save) {
            DeleteFile(save);
            CreateFolder(save);
        },
    };
    for (const auto& damage : damages) {
        game_.Do("stage rocket-named");
        // The path comes from the record, so it is taken while the company is still loaded.
        const std::string save = SerializationManager::PathOf(Record().savedCompanyName.Text());
        game_.Do("kill");
        const std::string rockets = ReadFile(RocketSaveLoadData::File()).value();
        damage(save);
        game_.Do("expect-error Failed to load file at\ncontinue\nwait 1");

        // The player is told, the rockets stay where they were, and a copy of them is set aside
        // under the damaged name. GameStarted stays 1, so the game does not pass for one that was
        // never played.
        EXPECT_TRUE(SaveNotices::Instance->unreadable->IsShown());
        EXPECT_EQ(ReadFile(RocketSaveLoadData::File()), rockets);
        EXPECT_EQ(Prefs().GetInt("GameStarted"), 1);
        EXPECT_EQ(ReadFile(DataFolder() + "/RocketData.json.damaged"), rockets);
    }
}

TEST_F(RunningGame, TheRocketsOfACompanyThatCannotBeOpenedOutliveTheFreshCompanyThatFollows) {
    game_.Do("stage rocket-named\nkill\ncut 1 saves/Wattmoor Cycles.ink\nexpect-error Failed to load file at");
    const std::string rockets = ReadFile(RocketSaveLoadData::File()).value();
    // A second unreadable start beside the same rockets takes no second copy of them.
    game_.Do("continue\nwait 1\nkill\ncut 1 saves/Wattmoor Cycles.ink\ncontinue\nwait 1");
    // The company that follows an unreadable one can be saved as usual.
    EXPECT_EQ(Game::Instance->companyFile, CompanyFile::unreadable);
    EXPECT_TRUE(Game::Instance->OnSaveGame());

    // The fresh company owns no rockets, so its next start clears them; the copy stays.
    game_.Do("kill\ncontinue\nwait 1");
    EXPECT_FALSE(FileExists(RocketSaveLoadData::File()));
    EXPECT_EQ(ReadFile(DataFolder() + "/RocketData.json.damaged"), rockets);
    // A second copy would have taken this numbered name.
    EXPECT_FALSE(IsTaken(DataFolder() + "/RocketData.json.1.damaged"));
}

TEST_F(RunningGame, ASaveThatNamesAnotherCompanyIsSavedBackWhereItWasFound) {
    game_.Do("stage fresh");
    const std::string name = Record().savedCompanyName;
    // The name inside the save is missing, empty or that of another company, while the file keeps
    // the name it is looked up by.
    const NullableString strangers[] = {{}, "", "Someone else"};
    for (const NullableString& stranger : strangers) {
        game_.Do("kill");
        SaveData misnamed;
        misnamed.savedCompanyName = stranger;
        // Differs from the 77 set later, so the last check cannot be met by the file as it was
        // written here.
        misnamed.coinsCost = 5;
        WriteFileAtomically(SerializationManager::PathOf(name), RecordSerializer().Serialize(misnamed));
        game_.Do("continue\nset coinsCost 77\nkill\ncontinue");

        EXPECT_EQ(Record().savedCompanyName.Text(), name);
        EXPECT_EQ(Record().coinsCost, 77);
        // Saving under the name found inside would have left a second file beside this one.
        EXPECT_EQ(ListFiles(SerializationManager::SaveFolder()), std::vector{SerializationManager::PathOf(name)});
    }
}

TEST_F(RunningGame, APlayerWhoseGameCannotBeSavedIsToldOnce) {
    game_.Do("stage factory");
    BlockSaves();

    EXPECT_FALSE(Game::Instance->OnSaveGame());
    game_.Do("wait-for unsaved/ok");
    // The notice is still open, so the audit measures its text in each language.
    for (const std::string_view language : PhraseBook::languages) {
        game_.SetLanguage(std::string(language));
        EXPECT_NE(game_.Do("audit").find(R"("faults":[])"), std::string::npos) << language;
    }
    game_.Do("press unsaved/ok\nwait 1");
    // The save fails again, but the notice already dismissed must not come back.
    EXPECT_FALSE(Game::Instance->OnSaveGame());
    game_.Do("wait 1\nexpect-hidden unsaved");
}

TEST_F(RunningGame, ANewCompanyThatCannotBeSavedTouchesNothing) {
    game_.Do("visit core-settings");
    // The picture, the country pin and GameStarted stand for what founding would replace. They
    // must outlast an attempt that fails.
    const std::string picture = GalleryFolder() + "/bike.png";
    WriteFileAtomically(picture, "a bike");
    Prefs().SetInt("pinCountryBlue3", 1);
    Prefs().SetInt("GameStarted", 1);
    const std::string saves = SerializationManager::SaveFolder();
    DeleteFolder(saves);
    // A plain file where the save folder belongs makes every save fail. The first notice comes on
    // the way to the main menu and the second from founding itself, which stays open.
    WriteFileAtomically(saves, "in the way");
    game_.Do(R"(press settings/main-menu
        press unsaved/ok
        press menu/new-game
        press attention/ok
        press founding/found
        wait-for unsaved/ok
        expect-shown founding)");

    EXPECT_TRUE(FileExists(picture));
    EXPECT_EQ(Prefs().GetInt("pinCountryBlue3"), 1);
    EXPECT_EQ(Prefs().GetInt("GameStarted"), 1);
}

TEST_F(RunningGame, FoundingWhereOnlyTheSaveFitsKeepsTheOldCompanyAndSaysSo) {
    // A new name, and the old company's own, whose file the new save replaces before the preferences fail.
    for (const bool isSameName : {false, true}) {
        game_.Do("visit core-settings\nset coinsCost 77\npref GameStarted 1");  // founding changes the preferences
        const std::string old = Record().savedCompanyName;
        const std::string preferences = DataFolder() + "/preferences.json";
        DeleteFile(preferences);
        CreateFolder(preferences);  // the save is written, and then the preferences find no room
        game_.Do(R"(press settings/main-menu
            press menu/new-game
            press attention/ok
            press founding/name
            type )" +
            (isSameName ? old : std::string("Second Wind")) + R"(
            press founding/found
            wait-for unsaved/ok
            expect-shown founding)");

        // With a new name, the save just written must be gone again. With the old name the list
        // looks the same either way, so the 77 coins below show that the old contents came back.
        EXPECT_EQ(ListFiles(SerializationManager::SaveFolder()), std::vector{SerializationManager::PathOf(old)});
        EXPECT_EQ(Prefs().GetString(savedLevelKey), old);
        // The folder in the place of the preferences has to go before the next start can use them.
        DeleteFolder(preferences);
        game_.Do("kill\ncontinue");
        EXPECT_EQ(Record().savedCompanyName.Text(), old) << isSameName;
        EXPECT_EQ(Record().coinsCost, 77) << isSameName;
    }
}

TEST_F(RunningGame, AMegabytePastedAsANameIsCutWholeLettersAndThePreferencesStay) {
    game_.Do("stage core-group\npref soundVolume 0.25\npress topbar/rename\nwait 1.1\npress names/bikes/name");
    const std::string name = Record().savedCompanyName;
    std::string paste;
    while (paste.size() < 1024 * 1024) paste += "Ї";
    game_.Do("type " + paste + "\npress names/bikes/confirm");

    const auto letters = [](std::string_view text) {
        // Counts letters and not bytes: in UTF-8 each byte after a letter's first has 10 as its
        // top bits. The letter pasted here takes two bytes and counts once.
        return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    };
    // The paste goes behind the name already in the field, so what is kept is that name filled up
    // with whole letters to the longest length.
    std::string expected = name;
    while (letters(expected) < longestCompanyName) expected += "Ї";
    EXPECT_EQ(Record().savedCompanyName.Text(), expected);
    game_.Do("kill\ncontinue");
    EXPECT_EQ(Record().savedCompanyName.Text(), expected);
    // The megabyte must not have spoiled the preferences either: the volume set before it is still
    // there, and no file was set aside as damaged.
    EXPECT_EQ(Prefs().GetFloat("soundVolume"), 0.25F);
    EXPECT_FALSE(IsTaken(DataFolder() + "/preferences.json.damaged"));
}

TEST_F(RunningGame, ANameLongerThanItsFieldTakesStillLoadsFromAnOlderSave) {
    game_.Do("stage factory");
    const std::string name(300, 'N');
    // Set in the record directly, since the name field would cut it. The preference is changed
    // with it so that continue looks for this company.
    Record().savedCompanyName = name;
    ASSERT_TRUE(Game::Instance->OnSaveGame());
    Prefs().SetString(savedLevelKey, name);
    game_.Do("kill\ncontinue");
    EXPECT_EQ(Record().savedCompanyName.Text(), name);
}

TEST_F(RunningGame, TheMenuSaysAtOnceThatNothingCanBeSavedWhenTheSaveFolderCannotBeReached) {
    const std::string saves = SerializationManager::SaveFolder();
    // The folder's place is taken by a file in one case and by a link to nothing in the other.
    // Either way the menu has to notice at its start, before anything is saved.
    const std::function<void()> shapes[] = {
        [&] { WriteFileAtomically(saves, "in the way"); },
        [&] { std::filesystem::create_symlink(DataFolder() + "/gone", saves); },
    };
    for (const auto& make : shapes) {
        DeleteFolder(saves);
        make();
        game_.Do("restart\nwait-for unsaved/ok\nexpect-text unsaved cannot be saved on this device\npress unsaved/ok");
        game_.Do("wait 1\nexpect-hidden unsaved\nexpect-shown menu/new-game\nexpect-hidden menu/continue");
    }
}

TEST_F(RunningGame, ARenameThatCannotBeWrittenChangesNothing) {
    game_.Do("visit core-rename");
    const std::string name = Record().savedCompanyName;
    // A folder already has the path that the new name would be saved to, so the rename fails at
    // its write. Name, hearts and the remembered company must then be as before.
    CreateFolder(SerializationManager::PathOf(name + "II"));
    game_.Do("press names/bikes/confirm");

    EXPECT_EQ(Record().savedCompanyName.Text(), name);
    EXPECT_EQ(Record().heartAmount, 2999);
    EXPECT_EQ(Prefs().GetString(savedLevelKey), name);
}

TEST_F(RunningGame, ASaveThatCannotBeWrittenLeavesTheLastGoodOneAndPlayGoesOn) {
    game_.Do("stage factory\nset coinsCost 77");
    BlockSaves();

    Record().coinsCost = 88;
    EXPECT_FALSE(Game::Instance->OnSaveGame());
    // After the notice is dismissed the office still answers, and the disk still holds the last
    // good 77 while the record has 88.
    game_.Do("wait 2\npress unsaved/ok\npress office/finance\nwait 1");
    EXPECT_EQ(
        SerializationManager::Load(SerializationManager::PathOf(Record().savedCompanyName.Text()))->coinsCost, 77);

    AllowSaves();
    EXPECT_TRUE(Game::Instance->OnSaveGame());
    EXPECT_EQ(
        SerializationManager::Load(SerializationManager::PathOf(Record().savedCompanyName.Text()))->coinsCost, 88);
}

TEST_F(RunningGame, LostPreferencesContinueTheNewestCompany) {
    game_.Do("stage factory\nset coinsCost 77");
    const std::string name = Record().savedCompanyName;
    game_.Do("kill");
    Prefs().DeleteKey(savedLevelKey);  // as if the preferences file had been lost
    game_.Do("continue");

    EXPECT_EQ(Record().savedCompanyName.Text(), name);
    EXPECT_EQ(Record().coinsCost, 77);
    // The company found without the key is remembered again, so the next start does not have to
    // search.
    EXPECT_EQ(Prefs().GetString(savedLevelKey), name);
}

TEST_F(RunningGame, ASecondCompanyErasesTheFirstOnesFiles) {
    game_.Do("visit core-settings");
    const std::string picture = DataFolder() + "/e-bike/bike.png";
    WriteFileAtomically(picture, "a bike");
    game_.Do("press settings/main-menu\npress menu/new-game\npress attention/ok\npress founding/found");

    // One save is left, that of the new company, and the first one's picture is gone as well.
    EXPECT_EQ(ListFiles(SerializationManager::SaveFolder()), std::vector{SerializationManager::PathOf("")});
    EXPECT_FALSE(FileExists(picture));
}

TEST_F(RunningGame, AVolumeCutsDeeperInTheGameThanInTheMenu) {
    game_.Do("stage fresh\npref soundVolume 0.1\nrestart\nwait 0.1");
    // At 0.1, whose logarithm is -1, the menu gives 20 x -1 = -20 and the game 30 x -1 = -30.
    EXPECT_NEAR(Audio().Parameter("SoundVolume"), -20, 0.01);
    game_.Do("continue");
    EXPECT_NEAR(Audio().Parameter("SoundVolume"), -30, 0.01);
}

}  // namespace
}  // namespace wm
