#include <gtest/gtest.h>

#include <filesystem>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/record/SerializationManager.h"
#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Node.h"
#include "platform/services/Audio.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "playtest/Session.h"

namespace wm {
namespace {

class RunningGame : public testing::Test {
protected:
    playtest::Session game_;
};

TEST_F(RunningGame, ThePrototypePaysOnceEvenIfFinanceIsClosedAmongTheErrors) {
    game_.Do("stage core-workshop\nset isHandClickBubbleVfx true");
    UIManager::Instance->CloseCreatBikeMenu();
    game_.Wait(61.5);
    const CountDownTimer& bar = *CountDownTimer::Instance;
    ASSERT_TRUE(bar.isErrorsTimer);
    const int earned = RoundToInt(bar.ratingEmployeesIndex * 10);
    EXPECT_EQ(Record().prototypeDesignRating, earned);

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
    game_.Do("expect-error Failed to load file at\ncontinue\nset coinsCost 77\nkill\ncontinue");

    EXPECT_EQ(Record().savedCompanyName.Text(), name);
    EXPECT_EQ(Record().coinsCost, 77);
}

TEST_F(RunningGame, ARenameThatCannotBeWrittenChangesNothing) {
    game_.Do("visit core-rename");
    const std::string name = Record().savedCompanyName;
    CreateFolder(SerializationManager::PathOf(name + "II"));
    game_.Do("press names/bikes/confirm");

    EXPECT_EQ(Record().savedCompanyName.Text(), name);
    EXPECT_EQ(Record().heartAmount, 2999);
    EXPECT_EQ(Prefs().GetString(savedLevelKey), name);
}

TEST_F(RunningGame, ASaveThatCannotBeWrittenLeavesTheLastGoodOneAndPlayGoesOn) {
    game_.Do("stage factory\nset coinsCost 77");
    const std::string staging = DataFolder() + "/.staging";
    WriteFileAtomically(DataFolder() + "/blocker", "");
    DeleteFolder(staging);
    std::filesystem::rename(DataFolder() + "/blocker", staging);

    Record().coinsCost = 88;
    EXPECT_FALSE(Game::Instance->OnSaveGame());
    game_.Do("wait 2\npress office/finance\nwait 1");
    EXPECT_EQ(
        SerializationManager::Load(SerializationManager::PathOf(Record().savedCompanyName.Text()))->coinsCost, 77);

    DeleteFile(staging);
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
    EXPECT_EQ(Prefs().GetString(savedLevelKey), name);
}

TEST_F(RunningGame, ASecondCompanyErasesTheFirstOnesFiles) {
    game_.Do("visit core-settings");
    const std::string picture = DataFolder() + "/e-bike/bike.png";
    WriteFileAtomically(picture, "a bike");
    game_.Do("press settings/main-menu\npress menu/new-game\npress attention/ok\npress founding/found");

    EXPECT_EQ(ListFiles(SerializationManager::SaveFolder()), std::vector{SerializationManager::PathOf("")});
    EXPECT_FALSE(FileExists(picture));
}

TEST_F(RunningGame, AVolumeCutsDeeperInTheGameThanInTheMenu) {
    game_.Do("stage fresh\npref soundVolume 0.1\nrestart\nwait 0.1");
    EXPECT_NEAR(Audio().Parameter("SoundVolume"), -20, 0.01);
    game_.Do("continue");
    EXPECT_NEAR(Audio().Parameter("SoundVolume"), -30, 0.01);
}

}  // namespace
}  // namespace wm
