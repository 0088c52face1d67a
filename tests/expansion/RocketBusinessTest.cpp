/*
 * Plays the rocket business through scripts and checks that it survives lost files, restarts,
 * kills and players who leave halfway. State lives in two places, the save record and a separate
 * rocket file, with some timers kept as preferences, and the tests check that these stay in step.
 * Most tests start from a named stage, interrupt something, come back and then look at what was
 * kept or charged. Where a script cannot reach a state, the test sets it through the lab manager's
 * members.
 */
#include <gtest/gtest.h>

#include "core/menu/Founding.h"
#include "core/record/SaveData.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/hub/UIManager.h"
#include "platform/services/Files.h"
#include "playtest/Session.h"

namespace wm {
namespace {

class RocketBusiness : public testing::Test {
protected:
    static RocketLabManager& Lab() { return *RocketLabManager::Instance; }

    // Needs the spaceport open, which the callers see to. It returns once the countdown has run,
    // so callers wait for the flight themselves.
    void TestLaunch() { game.Do("run choose-rocket\npress chosen/test\nrun fuel-and-count-down"); }

    playtest::Session game;
};

TEST_F(RocketBusiness, TheFileIsWrittenWhenItsFolderOrItselfIsMissing) {
    game.Do("stage empire");
    DeleteFolder(RocketSaveLoadData::Folder());
    RocketSaveLoadData::Instance->SaveRocketData();
    // Exactly one file means that the folder was made again and that no temporary file stayed
    // behind.
    EXPECT_EQ(ListFiles(RocketSaveLoadData::Folder()).size(), 1);

    DeleteFile(RocketSaveLoadData::File());
    // Opening the lab is enough to write a missing file again.
    game.Do("run open-lab");
    EXPECT_TRUE(FileExists(RocketSaveLoadData::File()));
}

TEST_F(RocketBusiness, ADamagedFileIsLoggedOnceAndTheCatalogueInMemoryCarriesOn) {
    game.Do("stage rocket-named");
    // The text breaks off inside a member name. Its 12 cards differ from the 400 in memory, so a
    // partial read would show up in the check below.
    WriteFileAtomically(RocketSaveLoadData::File(), R"({"upgradeCardsCurrent": 12, "rocketIn)");
    // The error has to be announced before the lab is opened, as that is what triggers the load.
    game.ExpectError("Error Loading Data: ");
    game.Do("run open-lab\nexpect-text type/name Skylark\nexpect-rocket upgradeCardsCurrent == 400");
    game.ThrowIfExpectedErrorIsMissing();
    EXPECT_EQ(ListFiles(RocketSaveLoadData::Folder()).size(), 1);
}

TEST_F(RocketBusiness, ACompanyWithoutRocketsDiscardsTheFile) {
    // The flag is cleared before the restart, so the file is already there when the game continues
    // without a rocket company.
    game.Do("stage rocket-ready\nset isRocketCompanyName false\nrestart\ncontinue\nwait 1");
    game.Do("expect-rocket isProduced == false\nexpect-pref GameStarted == 0");
    EXPECT_FALSE(FileExists(RocketSaveLoadData::File()));
}

TEST_F(RocketBusiness, ACompanyFoundedWithTheMenuOpenCanUseItAtOnce) {
    // The menu is open before the flag is set, so its lab button has to react to the new state
    // without being reopened.
    game.Do(
        "stage factory\nrun open-spaceport\nset isRocketCompanyName true\npress space-menu/lab\nwait-for type/invest");
}

TEST_F(RocketBusiness, AFinishedRocketSurvivesBeingKilledAtOnce) {
    game.Do("visit expansion-rocket-production\npress production/speed-up");
    // Updates the timer directly and kills the game with no wait in between, so the finished
    // rocket must already be stored by then.
    Lab().production.UpdateProduceTimerState();
    game.Do("kill\ncontinue\nwait 1\nexpect-rocket isProduced == true\nexpect-pref ProduceDeadLine == null");
}

TEST_F(RocketBusiness, AStartWithoutADurationCountsAsFinished) {
    game.Do("stage rocket-startup\nrocket isInvested true");
    // Only the start times are set. With no duration beside them, both jobs must count as done
    // when the spaceport opens.
    Lab().production.LastProduceTimeChange.SetToNow();
    Lab().spaceport.LastStarBaseTimeChange.SetToNow();
    game.Do("run open-spaceport\nexpect-rocket isProduced == true\nexpect isStarBaseBuilded == true");
}

TEST_F(RocketBusiness, ANewCompanyInheritsNoTimers) {
    game.Do("visit expansion-rocket-production");
    // The stage is a production already under way; this adds a spaceport timer, so that founding a
    // company has both to clear.
    Lab().spaceport.LastStarBaseTimeChange.SetToNow();
    FoundCompany("Next");
    EXPECT_FALSE(Lab().production.LastProduceTimeChange.Get());
    EXPECT_FALSE(Lab().spaceport.LastStarBaseTimeChange.Get());
}

TEST_F(RocketBusiness, ASiteLeftBeforeTheCraneArrivedIsStillBuilt) {
    // Leaves for the office right after choosing the site. The second script checks the balance
    // while away, and the building is completed only after the return.
    game.Do("visit expansion-rocket-plot\npress space-menu/spaceport\npress sites/site-0\npress space-menu/office");
    game.Do("wait 15\nexpect coinsCost == 1460000000\nrun open-spaceport\nwait 10\nskip 0.04\nwait 1.1");
    EXPECT_TRUE(Record().isStarBaseBuilded);
}

TEST_F(RocketBusiness, ALaunchCutOffLeavesTheMenuUsableAndItsFuelUnpaid) {
    game.Do("visit expansion-rocket-refuel\ntap flight/refuel\nwait 2");
    // Closes the lab two seconds into refuelling. Thirty seconds later no launch may have been
    // counted and the coins must be untouched.
    UIManager::Instance->RocketLabOff();
    game.Do("run open-spaceport\nwait 30\nexpect-hidden flight/refuel\nexpect-rocket currentLaunch == 0");
    EXPECT_EQ(Record().coinsCost, 1'500'000'000.0f);
    // A complete launch afterwards shows that the menu was not left stuck.
    TestLaunch();
    game.Do("wait 5\nexpect-rocket currentLaunch == 1");
}

TEST_F(RocketBusiness, AFlightCutOffByLeavingLeavesItsClockToNoOtherLaunch) {
    game.Do("stage rocket-ready\nrun open-spaceport");
    TestLaunch();
    // Leaves for the main menu 20 seconds into the flight, so a clock left in the preferences
    // would make the next launch start late in its flight.
    game.Do("wait 20\npress topbar/settings\npress settings/main-menu\nwait-for menu/continue\ncontinue");
    game.Do("run open-spaceport\nrun choose-rocket\npress chosen/test\nwait 5");
    game.Do("expect-text flight/clock T+00:00:00\nexpect-pref LastTTimeChanged == null");
}

TEST_F(RocketBusiness, AFailureKeepsTheContractAndDoesNotShortenTheNextFlight) {
    game.Do("stage rocket-doomed\nset isRocketContractInProgress true\nset signedContractIndex 1\nrun open-spaceport");
    TestLaunch();
    game.Wait(24);
    EXPECT_TRUE(Record().isRocketContractInProgress);

    // The failed launch used up the rocket, so it is marked as produced again. A reliability of
    // 0.95 is certain to succeed, which keeps luck out of the test.
    game.Do("rocket isProduced true\nrocket currentReliabilityIndex 0.95");
    TestLaunch();
    game.Wait(23.5);
    // Time left over from the failed flight would push the progress well past one half here.
    EXPECT_NEAR(Lab().launch.speedProgress, 0.5f, 0.03f);
    game.Do("expect-rocket isProduced == false\nwait 17");
    EXPECT_FALSE(Record().isRocketContractInProgress);
    EXPECT_EQ(Record().skyNetSatelitesAmount, 0);
}

TEST_F(RocketBusiness, ClientsNeedASpaceportFlightsLeftAndTheirMinimums) {
    // Every row changes one thing in a rocket that is ready to fly; the four values are the
    // clients in order. Empty braces fill the array with false, so nobody accepts.
    const std::pair<const char*, std::array<bool, 4>> cases[] = {
        {"rocket currentReliabilityIndex 0.9", {true, true, true, false}},
        {"rocket currentReliabilityIndex 0.89", {true, true, false, false}},
        {"set isSkyNetCompanyName false", {false, true, true, false}},
        {"rocket currentLaunch 4", {}},
        {"set isStarBaseBuilded false", {}},
        {"set isRocketContractInProgress true", {}},
    };
    for (const auto& [change, acceptable] : cases) {
        // Staging again for every row keeps the changes from adding up.
        game.Do(std::string("stage rocket-ready\n") + change);
        Lab().rocketContract->ContractRocketUpdaater();
        EXPECT_EQ(Lab().rocketContract->isContractAcceptible, acceptable) << change;
    }
}

TEST_F(RocketBusiness, AProducedRocketKeepsItsSkinOnAnotherWalkThroughTheLab) {
    // Unlocks skin 5 and walks on, then goes back to the parts and forward to the colour step; the
    // second walk must not reset the selection.
    game.Do(
        "stage rocket-ready\nrocket skeenData/skeenFontData/5/isUnlocked true\nrun open-lab\nwait 0.5\nrun lab-next");
    game.Do("run lab-parts\nwait 0.5\nrun lab-next\nwait 0.5\nrun lab-next\nexpect-text rocket-lab/step Color");
    game.Do("expect-rocket skeenData/selectedItemIndex == 5");
}

}  // namespace
}  // namespace wm
