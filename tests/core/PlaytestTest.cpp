#include <gtest/gtest.h>

#include "core/record/RecordSerializer.h"
#include "core/record/SaveData.h"
#include "kit/Theme.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Label.h"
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

TEST(Playtest, LettersAreMeasuredAsTheyAreDrawn) {
    playtest::Session game;
    Node& root = Scene::Current().Root();
    root.Add(Text("Spokes", text::body.Sized(28)).Named("small").At(-600, 0));
    root.Add(Text("Spokes", text::body.Sized(40)).Named("halved").Scaled(0.5f).At(0, 0));
    root.Add(Text("Spokes", text::body.Sized(30)).Named("plain").At(600, 0));
    const std::string faults = game.Do("audit");
    for (const char* name : {"small", "halved"})
        EXPECT_NE(faults.find(std::string(name) + ": text is under 30 units"), std::string::npos) << name << faults;
    EXPECT_EQ(faults.find("plain:"), std::string::npos) << faults;

    for (const auto& [name, letter] : {std::pair("small", "28.0"), {"halved", "20.0"}, {"plain", "30.0"}}) {
        const std::string answer = game.Do(std::string("ui ") + name);
        EXPECT_NE(answer.find(std::string(R"("letter":)") + letter), std::string::npos) << answer;
    }
}

}  // namespace
}  // namespace wm
