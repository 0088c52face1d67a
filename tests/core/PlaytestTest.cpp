/*
 * Checks the tool that the other tests play the game with: that runs can be repeated, that errors
 * are not lost, and that the ui and audit commands report controls as a finger would meet them.
 * Most tests open a Session, mount a small probe screen over the running scene and read the text
 * that Do returns. Positions are given in canvas units from the middle with y upwards, while ui
 * answers in pixels from the top left.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/record/RecordSerializer.h"
#include "core/record/SaveData.h"
#include "kit/Theme.h"
#include "platform/scene/Scene.h"
#include "platform/services/Journal.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "playtest/Looks.h"
#include "playtest/Session.h"

namespace wm {
namespace {

/// The record's bytes and every preference after a stretch of random play, restarts and clock skips included.
std::string Play(std::uint64_t seed) {
    // The state is gathered while the session is still alive, as both the record and the
    // preferences belong to its game.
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
    // From here the same error is let through, although the frames go on throwing it. The second
    // expectation, puncture, is never met, and that is what the last check of the test must
    // report.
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
    // Without a seed that gives another result, the equality above would also hold if the state
    // left out what random play changes.
    EXPECT_NE(Play(12), first);
}

TEST(Playtest, ExpectNoServiceLooksAtAllThatTheCommandBeforeAsked) {
    playtest::Session game;
    bool ticking = true;
    Scene::Current().Root().EachFrame([&](float) {
        if (ticking) NoteInJournal("audio", "play", "tick");
    });
    // The journal is full of them, and keeps only the latest.
    game.Do("wait 20\nwait 1");
    // Only the last command counts, here wait 1, and its ticks must be found even though the
    // earlier wait has filled the journal. Below, wait 0.1 is the last command and made none, so
    // the older ticks no longer matter.
    EXPECT_THROW(game.Do("expect-no-service tick"), playtest::Failure);
    ticking = false;
    EXPECT_NO_THROW(game.Do("wait 0.1\nexpect-no-service tick"));
}

/// A scene waits for its pictures on other threads before its first frame: on the simulated clock that must not cost
/// it frames, or drawing would change the game, and by how much would depend on those threads.
TEST(Playtest, DrawingEveryFramePlaysScenesFromTheirStartAsUndrawn) {
    auto times = [](bool drawing) {
        playtest::Session game;
        if (drawing) game.Do("draw on");
        game.Wait(0.5);
        const double menu = Scene::Current().Time();
        game.Do("stage fresh\nwait 0.5");
        return std::pair(menu, Scene::Current().Time());
    };
    const auto undrawn = times(false);
    // Guards the comparison below, which would also hold if the scene's clock stood still in both
    // runs.
    EXPECT_GT(undrawn.first, 0.4);
    // The times are compared exactly: a single frame more or less in either scene would show.
    EXPECT_EQ(times(true), undrawn);
}

TEST(Playtest, UiGivesHitAreasAndTheAuditHoldsThemToAFingertipApart) {
    playtest::Session game;
    // The buttons are 60 wide and a, b and c sit 70 apart, which leaves gaps of 10. With half of
    // the gap on either side b gets 5 + 60 + 5 = 70 across, while its height can grow to the full
    // 128.
    auto button = [](std::string name, float x, float y) { return Tappable(std::move(name), [] {}).Size(60).At(x, y); };
    Scene::Current().Mount(10'000,
        Screen("probe", Stack().Fill().BlockTaps(), button("a", -70, 0), button("b", 0, 0), button("c", 70, 0),
            button("lone", 0, 300))
            .Release());

    // At 1280x720 a unit is two thirds of a pixel: the lone button draws 40 pixels and answers in 85, around it.
    const std::string lone = game.Do("ui probe/lone");
    EXPECT_NE(lone.find(R"("rect":[620,140,40,40])"), std::string::npos) << lone;
    EXPECT_NE(lone.find(R"("hit":[597,117,85,85])"), std::string::npos) << lone;
    const std::string squeezed = game.Do("audit");
    EXPECT_NE(squeezed.find(R"(["probe/b: hit area is only 70 by 128"])"), std::string::npos) << squeezed;

    SettleHitAreas();
    // Reaches 100 to the right of a. Its edge is at -70 + 30 = -40, so it now answers up to 60,
    // across b and into c, whose own face begins at 40. The hit areas are settled first, so that
    // the audit meets this reach as set.
    Scene::Current().Root().Find("a")->SetReach({0, 0, 100, 0});
    const std::string overlapping = game.Do("audit");
    EXPECT_NE(overlapping.find("probe/b: hit area overlaps that of probe/a"), std::string::npos) << overlapping;
    EXPECT_NE(overlapping.find("probe/c: hit area overlaps that of probe/a"), std::string::npos) << overlapping;
}

/// A finger outside playtest taps where `ui` says playtest would: not the middle when another control covers it.
TEST(Playtest, UiGivesWhereATapReachesAControlCoveredAtItsMiddle) {
    playtest::Session game;
    int under = 0, over = 0;
    // Both controls have the same middle, so the small one covers the middle of the large one and
    // leaves a broad rim free.
    Scene::Current().Mount(10'000,
        Screen("probe", Stack().Fill().BlockTaps(), Tappable("under", [&] { ++under; }).Size(300).At(0, 200),
            Tappable("over", [&] { ++over; }).Size(60).At(0, 200))
            .Release());
    SettleHitAreas();

    const std::string answer = game.Do("ui probe/under");
    const auto node = nlohmann::json::parse(answer)["nodes"][0];
    const auto hit = node["hit"].get<std::vector<int>>();
    const auto touch = node.value("touch", std::vector<int>());
    // Without a touch point in the answer the vector is empty, and the test must stop before it
    // reads from it.
    ASSERT_EQ(touch.size(), 2U) << answer;
    game.Do(fmt::format("tap {} {}", hit[0] + hit[2] / 2, hit[1] + hit[3] / 2));
    // The tap in the middle has to reach the upper control, or the next tap would prove nothing.
    // After that one, each has been tapped once.
    ASSERT_EQ(std::pair(under, over), std::pair(0, 1)) << "the middle is not covered: " << answer;
    game.Do(fmt::format("tap {} {}", touch[0], touch[1]));
    EXPECT_EQ(std::pair(under, over), std::pair(1, 1)) << answer;
}

TEST(Playtest, UiTellsAControlThatStillSlidesFromOneAtRest) {
    playtest::Session game;
    Scene::Current().Mount(10'000, Screen("probe", Tappable("sliding", [] {}).Size(128)).Release());
    // The slide takes half a second: the first look comes after 0.1 seconds, in the middle of it,
    // and the second well after its end.
    Scene::Current().Root().Find("sliding")->MoveTo({300, 0}, 0.5f);
    game.Wait(0.1);
    const std::string moving = game.Do("ui probe/sliding");
    EXPECT_NE(moving.find(R"("settling":true)"), std::string::npos) << moving;
    game.Wait(1);
    const std::string still = game.Do("ui probe/sliding");
    EXPECT_NE(still.find(R"("settling":false)"), std::string::npos) << still;
}

TEST(Playtest, TheAuditKeepsWhatSpendsCoinsOrHeartsApartFromItsNeighbours) {
    playtest::Session game;
    // Each 128 wide; the priced ones show a coin or a heart.
    auto button = [](std::string name, float x, const char* price) {
        // Both branches are turned into a View because the two builders need a common type here.
        View face = price != nullptr ? View(Picture(price).Size(40)) : View(Stack());
        return Tappable(
            std::move(name), [] {}, std::move(face))
            .Size(128)
            .At(x, 0);
    };
    // Gaps are the distance of the middles less the width of 128: 144 leaves 16 and 150 leaves 22.
    // The pair free and hearts has the same gap as plain and other, so only the price on one of
    // them makes the difference.
    Scene::Current().Mount(10'000,
        Screen("probe", Stack().Fill().BlockTaps(), button("free", -300, nullptr),
            button("hearts", -300 + 144, "icons/heart"), button("plain", 200, nullptr),
            button("other", 200 + 144, nullptr), button("coins", 700, "icons/coin"),
            button("apart", 700 - 150, nullptr))
            .Release());

    const std::string faults = game.Do("audit");
    EXPECT_NE(faults.find("probe/hearts: only 16 units from probe/free, and one of them spends"), std::string::npos)
        << faults;
    // Two that spend nothing may sit closer, and 22 units are enough.
    EXPECT_EQ(faults.find("probe/other"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("probe/apart"), std::string::npos) << faults;
}

TEST(Playtest, TheAuditTakesAnItemHalfScrolledUnderAButtonForWhatShowsOfIt) {
    playtest::Session game;
    // A row is as high as two halves of 64, which the scroll offset below relies on.
    auto row = [](int) { return Tappable("row", [] {}).Height(128); };
    Scene::Current().Mount(10'000,
        Screen("probe", Stack().Fill().BlockTaps(), Scroll("list", Axis::Vertical, Column({}, Each(8, row))).Size(400),
            Tappable("above", [] {}).Size(128).At(0, 200 + 6 + 64))
            .Release());
    // Half of the first row is now hidden above the list's edge at 200, and its visible half goes
    // from 200 down to 136.
    dynamic_cast<ScrollView&>(*Scene::Current().Root().Find("list")).SetOffset(64);
    game.Wait(0.1);

    SettleHitAreas();
    // The button's lower edge is at 270 - 64 = 206. Reaching 30 further down it answers to 176,
    // which overlaps the visible half of the row by 24 units.
    Scene::Current().Root().Find("above")->SetReach({0, 0, 0, 30});
    const std::string faults = game.Do("audit");
    EXPECT_NE(faults.find("probe/above: hit area overlaps that of probe/list/row"), std::string::npos) << faults;
}

TEST(Playtest, LettersAreMeasuredAsTheyAreDrawn) {
    playtest::Session game;
    Node& root = Scene::Current().Root();
    root.Add(Text("Spokes", text::body.Sized(28)).Named("small").At(-600, 0));
    // The scale counts: 40 drawn at half size is 20 and too small, although its style is the
    // largest of the three. Exactly 30 passes.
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

TEST(Playtest, WhatOnlyLooksIsAnsweredAsPlaytestAnswersItAndNothingElseIs) {
    playtest::Session game;
    game.Do("stage first-sale");
    for (const char* line :
        {"ui", "ui topbar", "controls", "get coinsCost", "pref SavedLevel", "pref nothing", "screens", "pictures"})
        EXPECT_EQ(playtest::Look(line, game.GetRenderer()), game.Do(line)) << line;
    EXPECT_NE(playtest::Look("ui topbar", game.GetRenderer()).find(R"("hit":[)"), std::string::npos);

    const std::string before = game.Do("pref SavedLevel");
    // The first three would change the game and the last lacks the name to get. Look must refuse
    // them, and the values read afterwards show that none took effect before the refusal.
    for (const char* line : {"pref SavedLevel Other", "tap topbar/coins", "set coinsCost 5", "get"}) {
        EXPECT_THROW(playtest::Look(line, game.GetRenderer()), playtest::Failure) << line;
    }
    EXPECT_EQ(game.Do("pref SavedLevel"), before);
    EXPECT_EQ(game.Do("get coinsCost"), R"({"ok":true,"value":1600000.0})");
}

}  // namespace
}  // namespace wm
