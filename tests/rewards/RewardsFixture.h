#pragma once

#include <gtest/gtest.h>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "design/accessories/AccessoryCatalogue.h"
#include "management/calendar/Expences.h"
#include "playtest/Session.h"

namespace wm {

/// A company with a rocket firm, in its office, with the calendar stopped so that only rewards move its money.
class RewardsFixture : public testing::Test {
protected:
    RewardsFixture() {
        game.Do("stage rocketeer\nwait 1.2");
        Expences::Instance->isTimerAllowed = false;
        // Small enough for a float to count single coins.
        Record().coinsCost = 2'000'000;
    }

    void QuitAndContinue() { game.Do("restart\ncontinue"); }

    void ExpectCleanAudit() {
        const std::string answer = game.Do("audit");
        EXPECT_NE(answer.find(R"("faults":[])"), std::string::npos) << answer;
    }

    static void OwnAllAccessories() {
        for (BikePartGroup group : allGroups) GroupInfo(group).isPurchased->Fill(true);
    }

    static int AccessoriesOwned() {
        int count = 0;
        for (BikePartGroup group : allGroups) count += GroupInfo(group).isPurchased->CountSet();
        return count;
    }

    playtest::Session game;
};

}  // namespace wm
