/*
 * Checks that a data folder serves one running copy at a time. A FolderLock held by the test plays
 * the first copy. Against it a playtest session must fail to start, while the game with its
 * display must open a notice that can only quit and must leave nothing in the folder. Both tests
 * work in a temporary folder that the fixture deletes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/Scenes.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Global.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Phrases.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "playtest/Audit.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"

namespace wm {
namespace {

class SecondCopy : public testing::Test {
protected:
    // Locks, sessions and services are locals of the test bodies, so they have let go of the
    // folder by now.
    ~SecondCopy() override { DeleteFolder(folder); }

    const std::string folder = CreateTemporaryFolder();
};

TEST_F(SecondCopy, PlaytestRefusesAFolderThatIsHeldAndKeepsItsOwnThroughKillsAndRestarts) {
    {
        // The enclosing block releases this lock, which the session further down needs for its own
        // start.
        const FolderLock first(folder);
        ASSERT_TRUE(first.IsHeld());
        try {
            playtest::Session refused({.dataFolder = folder});
            ADD_FAILURE() << "a second copy started";
        } catch (const playtest::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("already open on this folder"), std::string::npos);
        }
    }
    {
        playtest::Session game({.dataFolder = folder});
        for (const char* restart : {"stage fresh", "kill", "restart", "reset"}) {
            game.Do(restart);
            // A second lock that isn't granted shows that the session still holds the folder after
            // each command. It is a temporary and is gone again before the next one.
            EXPECT_FALSE(FolderLock(folder).IsHeld()) << restart;
        }
    }
    EXPECT_TRUE(FolderLock(folder).IsHeld());
}

TEST_F(SecondCopy, TheWindowShowsOnlyANoticeWhoseButtonQuits) {
    const FolderLock first(folder);
    std::vector<std::string> errors;
    SetErrorObserver([&](std::string_view error) { errors.emplace_back(error); });
    // Serves as a scope guard: the deleter detaches the observer, which refers to errors, even
    // when an ASSERT leaves the test early. The pointer only has to be non-null for the deleter to
    // run, and standing after errors makes it go first.
    const std::unique_ptr<void, void (*)(void*)> stopObserving(&errors, [](void*) { SetErrorObserver({}); });
    ResetGlobals();
    Services services({.dataFolder = folder, .language = "German", .simulated = true});
    OffscreenDisplay display({1280, 720});
    Renderer renderer(display);
    Director director(GameScenes(), renderer);
    const auto play = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            services.BeginFrame(playtest::Session::frame);
            director.Step(playtest::Session::frame);
            services.EndFrame();
        }
    };
    play();

    for (const Vec2 shape : playtest::windowShapes) {
        display.Resize(shape);
        for (const std::string_view language : PhraseBook::languages) {
            Phrases().SetLanguage(std::string(language));
            // A step of zero seconds lets the director take in the new shape and language without
            // time passing.
            director.Step(0);
            EXPECT_EQ(playtest::Audit(), std::vector<std::string>{}) << language << ' ' << shape.x << 'x' << shape.y;
        }
    }
    // The word looked for below is German, so the language is set back after the loop, along with
    // the first window shape.
    Phrases().SetLanguage("German");
    display.Resize({1280, 720});
    play();

    const playtest::Survey survey;
    EXPECT_NE(survey.Get("in-use").Text().find("bereits"), std::string::npos);
    EXPECT_EQ(survey.Find("menu/new-game"), nullptr);
    const std::optional<Vec2> ok = survey.Get("in-use/ok").TouchPoint();
    ASSERT_TRUE(ok);
    // Press and release at one point make a tap, and the frames played next let the quit request
    // come through.
    director.GetInput().Press(*ok);
    director.GetInput().Release(*ok);
    play();
    EXPECT_TRUE(director.IsQuitRequested());
    EXPECT_FALSE(IsTaken(folder + "/saves"));
    // The folder holds no more than the first copy's lock: no save, cache, staging or crash folder.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) found.push_back(entry.path());
    EXPECT_EQ(found, std::vector{folder + "/.lock"});
    // Nor does it start the crash reports, whose folder lies in the data folder.
    EXPECT_EQ(std::ranges::count(services.Journal(), "crashes", &JournalEntry::service), 0);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace wm
