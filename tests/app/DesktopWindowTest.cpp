#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/Application.h"
#include "platform/services/Files.h"

namespace wm {
namespace {

/// The game's own window on a real X display, opened, moved, resized and switched to full screen as a player would,
/// then closed and opened again from the same data folder. Skipped with no X display; the `desktop-window` test plays
/// it under Xvfb.
class DesktopWindow : public testing::Test {
public:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "There is no X display";
    }
    ~DesktopWindow() override {
        if (!folder.empty()) DeleteFolder(folder);
    }

    /// Opens the game as its `main` does, plays a few frames, hands the window to `play`, and quits.
    void Open(bool fullScreen, const std::function<void(SdlWindow&, Application&)>& play) {
        GameWindow window(true);
        Application game(window, folder);
        game.PlaceWindow(fullScreen);
        Frames(game, 40);
        play(window, game);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        game.Run();
    }

    /// Long enough for the window system to answer and for the place to settle.
    static void Frames(Application& game, int count) {
        for (; count > 0; --count) {
            game.PlayFrame(1.0f / 60);
            SDL_Delay(2);
        }
    }

    static void PressF11(Application& game) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        Frames(game, 40);
    }

    std::string folder = CreateTemporaryFolder();
};

using Place = SdlWindow::Place;

TEST_F(DesktopWindow, OpensAtItsLargestAndComesBackWhereThePlayerLeftIt) {
    SDL_Rect desktop{};
    Open(false, [&](SdlWindow& window, Application&) {
        SDL_GetDisplayUsableBounds(0, &desktop);
        const Place place = window.GetPlace();
        // Of the canvas's shape, as large as the desktop leaves room for with a margin, in its middle.
        EXPECT_EQ(place.width * 9, place.height * 16);
        EXPECT_GE(place.height, desktop.h * 85 / 100);
        EXPECT_LE(place.height, desktop.h * 90 / 100);
        EXPECT_EQ(place.x - desktop.x, desktop.x + desktop.w - place.x - place.width);
        EXPECT_FALSE(place.fullScreen);
        EXPECT_EQ(window.PixelSize(), (Vec2{static_cast<float>(place.width), static_cast<float>(place.height)}));
    });

    const Place moved{100, 80, 1000, 640, false};
    Open(false, [&](SdlWindow& window, Application& game) {
        SDL_Window* shown = SDL_GL_GetCurrentWindow();
        SDL_SetWindowSize(shown, moved.width, moved.height);
        SDL_SetWindowPosition(shown, moved.x, moved.y);
        Frames(game, 40);
        EXPECT_EQ(window.GetPlace(), moved);
        EXPECT_EQ(window.PixelSize(), (Vec2{1000, 640}));
        PressF11(game);
        EXPECT_TRUE(window.GetPlace().fullScreen);
        EXPECT_EQ(window.PixelSize(), (Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)}));
    });

    Open(false, [&](SdlWindow& window, Application& game) {
        EXPECT_EQ(window.GetPlace(), (Place{moved.x, moved.y, moved.width, moved.height, true}));
        EXPECT_EQ(window.PixelSize(), (Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)}));
        PressF11(game);
        EXPECT_EQ(window.GetPlace(), moved);
        EXPECT_EQ(window.PixelSize(), (Vec2{1000, 640}));
    });

    Open(false, [&](SdlWindow& window, Application&) { EXPECT_EQ(window.GetPlace(), moved); });
    // Asked for on the command line, full screen holds for this start and is remembered.
    Open(true, [&](SdlWindow& window, Application&) { EXPECT_TRUE(window.GetPlace().fullScreen); });
    Open(false, [&](SdlWindow& window, Application&) {
        EXPECT_EQ(window.GetPlace(), (Place{moved.x, moved.y, moved.width, moved.height, true}));
    });
}

TEST_F(DesktopWindow, ThatWasLeftOffTheDesktopOrLargerThanItOpensOnIt) {
    SDL_Rect desktop{};
    Open(false, [&](SdlWindow& window, Application& game) {
        SDL_GetDisplayUsableBounds(0, &desktop);
        // As on a second display that is no longer there.
        SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), desktop.w + 500, 100);
        Frames(game, 40);
        EXPECT_GT(window.GetPlace().x, desktop.w);
    });
    Place first;
    Open(false, [&](SdlWindow& window, Application&) {
        first = window.FirstPlace();
        EXPECT_EQ(window.GetPlace(), first);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), desktop.w + 400, desktop.h + 300);
    });
    Open(false, [&](SdlWindow& window, Application&) {
        const Place place = window.GetPlace();
        EXPECT_LE(place.width, desktop.w);
        EXPECT_LE(place.height, desktop.h);
        EXPECT_GE(place.x, desktop.x);
        EXPECT_GE(place.y, desktop.y);
    });
    // Numbers that no window system gives, as a file written by hand may hold.
    for (const auto& [x, width] : {std::pair(INT_MAX, INT_MAX), std::pair(INT_MIN, INT_MAX), std::pair(INT_MIN, -1)}) {
        WriteFileAtomically(folder + "/preferences.json",
            fmt::format(R"({{"WindowX": {0}, "WindowY": {0}, "WindowWidth": {1}, "WindowHeight": {1},
                "WindowFullScreen": 0}})",
                x, width));
        Open(false, [&](SdlWindow& window, Application&) { EXPECT_EQ(window.GetPlace(), first) << x << " " << width; });
    }
}

}  // namespace
}  // namespace wm
