/*
 * Steps a scene by hand at 60 frames a second and compares a log of what happened with what should
 * have happened. Probes, delayed calls, listeners and the error observer append to one shared
 * list, so a single comparison checks both which calls came and in what order. A test builds its
 * nodes, opens the scene, plays some frames and takes the list. The list outlives a test, so it
 * has to be emptied before the next one relies on it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/draw/Renderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Color.h"
#include "platform/scene/Director.h"
#include "platform/scene/Emitter.h"
#include "platform/scene/Global.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Layout.h"

namespace wm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

Action Noting(const std::string& event) {
    return [event] { events.push_back(event); };
}

class Probe : public Component {
public:
    static inline Ref<Probe> Instance;

    explicit Probe(std::string name, int order = 0) : name_(std::move(name)) { startOrder = order; }

    // The action is taken by value so that it lives in the coroutine's frame; a reference could
    // dangle while the routine waits. The note after between() shows whether a step runs on once
    // the routine was ended inside it.
    Routine Steps(Action between) {
        Note("began");
        co_await Seconds(1);
        between();
        Note("went on");
        co_await Seconds(1);
        Note("ended");
    }

    Routine Around(Action between) {
        co_await Steps(std::move(between));
        Note("returned");
    }

    Field<Node> panel;
    int frames = 0, fixedSteps = 0;

private:
    void Note(const std::string& event) const { events.push_back(name_ + " " + event); }
    void OnCreated() override { Note("created"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void Start() override { Note("started"); }
    void Update(float) override { ++frames; }
    void FixedUpdate(float) override { ++fixedSteps; }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnSceneEnding() override { Note("ending"); }
    void OnDestroyed() override { Note("destroyed"); }

    std::string name_;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        events.clear();
        SetErrorObserver([](std::string_view error) { events.push_back("error " + std::string(error)); });
    }
    ~SceneTest() override { SetErrorObserver({}); }

    /// A started probe named "a" on a node inside another.
    Probe& Open() {
        auto& probe = Make<Probe>("a");
        scene.Root().Add(Stack(Stack().Carry(probe).Into(inner)).Into(outer));
        scene.Open();
        Play(0.1f);
        events.clear();
        return probe;
    }

    void Play(float seconds) {
        // Rounding gives whole frames despite float errors: 0.1 s is 6 frames, and 0.5 s less one
        // frame is 29.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) scene.Step(1.0f / 60);
    }

    Scene scene;
    Ref<Node> outer, inner;
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyIsShownAndStartedInOrder) {
    auto& first = Make<Probe>("a");
    scene.Root().Add(Stack().Carry(Make<Probe>("b")).Hidden().Into(inner));
    // Made last but created first: order -1 goes before the default 0, and equal orders keep the
    // order of making.
    Make<Probe>("c", -1);
    EXPECT_EQ(Probe::Instance, &first);
    EXPECT_EQ(&The<Animator>(), &The<Animator>());
    scene.Open();
    Play(1);
    EXPECT_THAT(TakeEvents(),
        ElementsAre("c created", "a created", "b created", "c shown", "a shown", "c started", "a started"));
    EXPECT_EQ(first.frames, 60);
    EXPECT_EQ(first.fixedSteps, 50);
    EXPECT_THAT(first.UnwiredFields(), ElementsAre(testing::EndsWith("Probe: field 1 (Node)")));

    // b was created with the others although hidden, but it is shown only now, and started by a
    // later frame rather than by Show itself.
    inner->Show();
    EXPECT_THAT(TakeEvents(), ElementsAre("b shown"));
    Play(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("b started"));
}

TEST_F(SceneTest, ShowingIsToldAtOnceOnlyOnAChangeAndThroughAncestors) {
    Probe& probe = Open();
    const int frames = probe.frames;
    // Show on a shown node tells nothing, and neither does hiding inner while outer is hidden.
    // Showing outer again changes nothing either, because inner still hides the probe.
    outer->Show();
    outer->Hide();
    inner->Hide();
    outer->Show();
    Play(1);
    EXPECT_EQ(probe.frames, frames);
    inner->Show();
    outer->SetPosition({9000, 0});
    Play(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("a hidden", "a shown"));
    EXPECT_EQ(probe.frames, frames + 60);
}

TEST_F(SceneTest, ARoutineFinishesTheStepInWhichItIsEnded) {
    Probe& probe = Open();
    // Each action runs inside a step of the routine. If it stops the routine, hides the node for a
    // moment or destroys it, that step still notes "went on", but the routine does not come back
    // from its next wait. A throw cuts the step short and is reported. Destroying comes last
    // because the probe is gone afterwards.
    const std::pair<Action, std::vector<std::string>> cases[] = {
        {[] {}, {"a began", "a went on", "a ended", "a returned"}},
        {[&] { probe.StopAllRoutines(); }, {"a began", "a went on"}},
        {[&] { outer->Hide(), outer->Show(); }, {"a began", "a hidden", "a shown", "a went on"}},
        {[] { throw std::runtime_error("flat tyre"); }, {"a began", "error flat tyre"}},
        {[&] { outer->Destroy(); }, {"a began", "a hidden", "a went on", "a destroyed"}},
    };
    for (const auto& [between, expected] : cases) {
        probe.StartRoutine(probe.Around(between));
        EXPECT_THAT(events, ElementsAre("a began"));
        Play(3);
        EXPECT_EQ(TakeEvents(), expected);
    }
    EXPECT_FALSE(Probe::Instance);
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->Show(), std::logic_error);
}

TEST_F(SceneTest, WaitsDueTogetherRunInStartingOrderOnALaterFrame) {
    Probe& probe = Open();
    // Both fall due in frame 30, as 29/60 is 0.483 and 30/60 is 0.5, so the one started first runs
    // first although its delay is longer.
    probe.After(0.499f, Noting("first"));
    probe.CallLater("x", 0.495f, Noting("second"));
    probe.StopRoutine(probe.After(0.2f, Noting("stopped")));
    // A delay of 0 still waits for the next frame: begun in frame 30, it runs in frame 31.
    probe.After(0.5f, [&] { probe.After(0, Noting("next frame")); });
    Play(0.5f - 1.0f / 60);
    EXPECT_THAT(events, IsEmpty());
    Play(1.0f / 60);
    EXPECT_THAT(TakeEvents(), ElementsAre("first", "second"));
    Play(1.0f / 60);
    EXPECT_THAT(TakeEvents(), ElementsAre("next frame"));
}

TEST_F(SceneTest, DelayedCallsSurviveHidingButNotTheirOwner) {
    Probe& probe = Open();
    probe.CallLater("kept", 1, Noting("kept"));
    probe.CallLater("dropped", 1, Noting("dropped"));
    probe.CallLater("late", 3, Noting("late"));
    probe.StopAllRoutines();
    probe.CancelCalls("dropped");
    inner->Hide();
    // This does not run while the node is hidden, whereas the CallLater from before goes on. The
    // node is destroyed after 2 s, so the call due at 3 s is lost too.
    probe.After(0, Noting("started while hidden"));
    Play(2);
    inner->SetTag("Effects");
    scene.DestroyByTag("Effects");
    Play(2);
    EXPECT_THAT(events, ElementsAre("a hidden", "kept", "a destroyed"));
}

TEST_F(SceneTest, AComponentHearsAnEventThatOutlivesItOnlyWhileItLives) {
    Event<int> event;
    Probe& probe = Open();
    probe.Listen(event, [](int value) { events.push_back("heard " + std::to_string(value)); });
    event(1);
    outer->Destroy();
    Play(0.1f);
    event(2);
    EXPECT_THAT(events, ElementsAre("heard 1", "a hidden", "a destroyed"));
}

TEST_F(SceneTest, TweensOutliveHidingLandExactlyAndTheLaterWins) {
    Open();
    // x lands on exactly 0.1 in spite of the overshoot of OutBack. The later tween takes y over
    // and keeps it, so y ends at -33.3 although this move runs on to 2 s.
    inner->MoveTo({0.1f, 700}, 2).With(Ease::OutBack).Then(Noting("moved"));
    inner->MoveYTo(-33.3f, 0.5f).Delay(0.5f);
    inner->ScaleTo(3, 1).Delay(1);
    inner->SetScale(2);
    outer->Hide();
    Play(1.5f);
    // The scaling starts from the value in force when its delay is over: 2 at 1 s, then half way
    // to 3 at 1.5 s.
    EXPECT_NEAR(inner->Scale().x, 2.5f, 0.01f);
    Play(0.5f);
    EXPECT_EQ(inner->Position(), (Vec2{0.1f, -33.3f}));
    EXPECT_THAT(TakeEvents(), ElementsAre("a hidden", "moved"));

    inner->FadeTo(0, 1).PingPong();
    Play(1.75f);
    EXPECT_NEAR(inner->Opacity(), 0.75f, 0.01f);
    inner->CancelTweens();
    Play(1);
    EXPECT_NEAR(inner->Opacity(), 0.75f, 0.01f);
}

TEST_F(SceneTest, AnAnimatorLoopsWhileItsFlagIsSetAndFinishesItsPass) {
    float pose = 0;
    auto& animator = Make<Animator>().Define({"Active", 1, [&](float time) { pose = time; }, Noting("pass")});
    Open();
    animator.SetFlag("Active", true);
    Play(1.5f);
    animator.SetFlag("Active", false);
    Play(3);
    // The first pass ends at 1 s. The flag falls at 1.5 s, but the pass under way runs on to 2 s,
    // and the pose stays at its end.
    EXPECT_THAT(events, ElementsAre("pass", "pass"));
    EXPECT_EQ(pose, 1);
}

TEST_F(SceneTest, PauseAndFocusAreToldOnlyToShownComponents) {
    Open();
    inner->Hide();
    scene.SetPaused(true);
    inner->Show();
    scene.SetPaused(false);
    scene.SetFocused(false);
    EXPECT_THAT(events, ElementsAre("a hidden", "a shown", "a resumed", "a unfocused"));
}

TEST_F(SceneTest, AnEmitterBurstsStreamsForItsTimeAndItsParticlesDieOut) {
    Open();
    Emitter& sparks =
        inner->Add(New<Emitter>(ParticleStyle{.burst = 10, .rate = 60, .duration = 0.5f, .life = {1, 1}}));
    EXPECT_EQ(sparks.ParticleCount(), 10);
    Play(0.5f);
    EXPECT_FALSE(sparks.IsPlaying());
    // The burst of 10 and 60 a second for 0.5 s make 40, none of them yet 1 s old. Hiding freezes
    // them: the count holds for 2 s, longer than their life.
    EXPECT_NEAR(static_cast<float>(sparks.ParticleCount()), 40, 2);
    outer->Hide();
    Play(2);
    EXPECT_NEAR(static_cast<float>(sparks.ParticleCount()), 40, 2);
    outer->Show();
    sparks.Stop();
    Play(1.1f);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST(Director, LoadsTheNextSceneBehindClimbingProgressAndKeepsGlobals) {
    static Global<int> visits{0};
    Services services({.simulated = true});
    OffscreenDisplay display({192, 108});
    Renderer renderer(display);
    auto scene = [](const std::string& name) {
        return Director::SceneRecipe{name, [name] { ++*visits, Make<Probe>(name); }};
    };
    events.clear();
    Director director({scene("menu"), scene("game")}, renderer);
    director.Step(0);
    EXPECT_THROW(director.BeginLoadingScene("moon"), std::invalid_argument);
    director.BeginLoadingScene("game");
    std::vector<float> progress;
    while (director.GetScene().Name() == "menu" && progress.size() < 100) {
        progress.push_back(director.LoadingProgress());
        director.Step(1.0f / 60);
    }
    EXPECT_GT(progress.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_THAT(TakeEvents(),
        ElementsAre("menu created", "menu shown", "menu started", "menu ending", "menu destroyed", "game created",
            "game shown", "game started"));
    EXPECT_EQ(*visits, 2);
    EXPECT_EQ(&Probe::Instance->GetNode(), &director.GetScene().Root());
}

TEST_F(SceneTest, AFailingListenerEndsAloneAndMayReplaceItself) {
    Event<> event;
    // Clear does not cut short the call under way: "old" is still heard in the first round, and
    // "new" only in the second. The bound listener goes first in both rounds and survives Clear.
    event.Add([&] {
        event.Clear();
        event.Add(Noting("new"));
        throw std::runtime_error("bent rim");
    });
    event.Bind(Noting("bound"));
    event.Add(Noting("old"));
    event();
    event();
    EXPECT_THAT(events, ElementsAre("bound", "error bent rim", "old", "bound", "new"));
}

TEST(Global, GoesBackToItsFirstValueAtARestart) {
    static Global<int> count{7};
    count = 9;
    ResetGlobals();
    EXPECT_EQ(*count, 7);
}

TEST(Color, SurvivesHexAndHsv) {
    for (const char* hex : {"000000", "FFFFFF", "12B5A5", "F4515F", "7B5CF0"})
        EXPECT_EQ(ToHex(FromHsv(ToHsv(*FromHex(hex)))), hex);
    for (const char* bad : {"", "12345", "1234567", "GG0000", "-12345"}) EXPECT_FALSE(FromHex(bad)) << bad;
}

TEST(Color, IsStoredWithItsHalvesRoundedToEven) {
    EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "FF8000");
    // 2.5 goes to 2 and 250.5 to 250 (FA), while 127.5 above goes to 128 (80). Below, values
    // outside 0 to 1 are clamped, and alpha does not show in the text.
    EXPECT_EQ(ToHex({2.5f / 255, 0.002f, 250.5f / 255, 1}), "0201FA");
    EXPECT_EQ(ToHex({1.2f, -0.3f, 0, 0}), "FF0000");
}

}  // namespace
}  // namespace wm
