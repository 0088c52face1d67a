#include <gtest/gtest.h>

#include "core/record/RecordSerializer.h"
#include "core/record/SaveData.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "playtest/Session.h"

namespace wm {
namespace {

/// The record's bytes and every preference after a stretch of random play, restarts and clock skips included.
std::string Play(std::uint64_t seed) {
    playtest::Session game({.seed = seed});
    game.Do("stage first-sale\nmonkey 150");
    std::string state = RecordSerializer().Serialize(Record());
    for (const char* key : {"SavedLevel", "soundVolume", "LastTimeDailyDealsChanged", "Card_Index"}) {
        state += '|' + Prefs().GetString(key) + std::to_string(Prefs().GetInt(key));
    }
    return state;
}

TEST(Playtest, AnErrorInAFrameFailsTheRunUnlessItWasExpected) {
    playtest::Session game;
    bool fails = true;
    Scene::Current().Root().EachFrame([&](float) {
        if (fails) throw std::runtime_error("flat tyre");
    });
    EXPECT_THROW(game.Wait(0.1), playtest::Failure);
    game.ExpectError("flat tyre");
    game.ExpectError("puncture");
    EXPECT_NO_THROW(game.Wait(0.1));
    fails = false;
    EXPECT_NO_THROW(game.Wait(0.1));
    EXPECT_THROW(game.ThrowIfExpectedErrorIsMissing(), playtest::Failure);
}

TEST(Playtest, TheSameSeedAndInputsGiveTheSameGame) {
    const std::string first = Play(11);
    EXPECT_EQ(Play(11), first);
    EXPECT_NE(Play(12), first);
}

}  // namespace
}  // namespace wm
