#include <SDL.h>
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "platform/scene/Scene.h"
#include "platform/services/Page.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"

namespace wm {
namespace {

/// What happens on the glass, in the window's share of its width and height.
struct Touch {
    /// `NextScene` asks for the next scene, entered in its frame; `Frame` is one with nothing new on the glass.
    enum What { FingerDown, FingerMove, FingerUp, MouseDown, MouseUp, Cancelled, NextScene, Frame } what;
    SDL_FingerID finger = 1;
    float x = 0.5f, y = 0.5f;
    /// A finger's events that SDL made of the mouse, or the mouse's that it made of a finger.
    bool isEcho = false;
    /// The next comes before the window next looks at its events.
    bool sameFrame = false;
};

struct Case {
    std::string name;
    std::vector<Touch> touches;
    int taps;
};

void PrintTo(const Case& touches, std::ostream* stream) { *stream << touches.name; }

/// A button in the middle of a window of the offscreen driver, fed SDL's own events as a phone's browser sends them,
/// and another where it was in the next scene. Each frame is played as the game's loop plays it.
class TouchTest : public testing::TestWithParam<Case>, public OffscreenWindow {
public:
    TouchTest() : OffscreenWindow({{"first", [] {}}, {"next", [this] { AddButton(); }}}) {
        AddButton();
        director.Draw();
    }

    void AddButton() {
        Scene::Current().Root().Add(Tappable(
            "button", [this] { ++taps; }, New<Node>().Styled([this](Node&, ControlState state) {
                pressed = state.pressed;
            })).Size(600));
    }

    void Send(const Touch& touch) {
        SDL_Event event{};
        if (touch.what == Touch::Cancelled) {
            page::CancelTouch(touch.finger);
        } else if (touch.what == Touch::NextScene) {
            director.LoadScene("next");
        } else if (touch.what == Touch::MouseDown || touch.what == Touch::MouseUp) {
            event.type = touch.what == Touch::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button = {.type = event.type,
                .which = touch.isEcho ? SDL_TOUCH_MOUSEID : 0,
                .button = SDL_BUTTON_LEFT,
                .x = static_cast<Sint32>(touch.x * 640),
                .y = static_cast<Sint32>(touch.y * 360)};
        } else if (touch.what != Touch::Frame) {
            constexpr Uint32 types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
            event.type = types[touch.what];
            event.tfinger = {.type = event.type,
                .touchId = touch.isEcho ? SDL_MOUSE_TOUCHID : 1,
                .fingerId = touch.finger,
                .x = touch.x,
                .y = touch.y};
        }
        if (event.type != 0) SDL_PushEvent(&event);
        if (touch.sameFrame) return;
        // What the player sees is the scene before, whose controls are gone: none of those of this one may be pressed.
        const bool unseen = director.IsWaitingForPictures();
        window.PollEvents(director, renderer);
        if (unseen) {
            EXPECT_FALSE(pressed) << "pressed before it was shown";
        }
        director.Step(1.0f / 60);
        director.Draw();
    }

    int taps = 0;
    /// The button of the current scene.
    bool pressed = false;
};

TEST_P(TouchTest, AFingerIsTheOnlyPointer) {
    for (const Touch& touch : GetParam().touches) Send(touch);
    EXPECT_EQ(taps, GetParam().taps);
    EXPECT_FALSE(director.GetInput().IsDown());
}

using enum Touch::What;

INSTANTIATE_TEST_SUITE_P(Fingers, TouchTest,
    testing::Values(Case{"ATapOnTheButton", {{FingerDown}, {FingerUp}}, 1},
        Case{"ALiftOffTheButton", {{FingerDown}, {FingerMove, 1, 0.95f}, {FingerUp, 1, 0.95f}}, 0},
        Case{"AndTheMouseSDLMakesOfIt",
            {{FingerDown}, {MouseDown, 1, 0.5f, 0.5f, true}, {MouseUp, 1, 0.5f, 0.5f, true}, {FingerUp}}, 1},
        Case{"AndTheFingersSDLMakesOfTheMouse",
            {{MouseDown}, {FingerDown, 0, 0.5f, 0.5f, true}, {FingerUp, 0, 0.5f, 0.5f, true}, {MouseUp}}, 1},
        Case{
            "ASecondFingerThatTaps", {{FingerDown, 1, 0.05f}, {FingerDown, 2}, {FingerUp, 2}, {FingerUp, 1, 0.05f}}, 0},
        Case{"ASecondFingerThatLiftsLast", {{FingerDown}, {FingerDown, 2}, {FingerUp}, {FingerUp, 2}}, 1},
        Case{"ACancelledTouch", {{FingerDown}, {Cancelled}, {FingerUp}}, 0},
        Case{"ATapAfterACancelledOne", {{FingerDown}, {Cancelled}, {FingerUp}, {FingerDown}, {FingerUp}}, 1},
        Case{"ATouchCancelledWithinItsFirstFrame",
            {{FingerDown, 1, 0.5f, 0.5f, false, true}, {Cancelled, 1, 0.5f, 0.5f, false, true}, {FingerUp}}, 0},
        Case{"ASecondFingerCancelled", {{FingerDown}, {FingerDown, 2}, {Cancelled, 2}, {FingerUp, 2}, {FingerUp}}, 1},
        // The window goes on showing the scene before until the next one's first frame is drawn.
        Case{"ATapBeforeTheNextSceneIsShown", {{NextScene}, {FingerDown, 1, 0.5f, 0.5f, false, true}, {FingerUp}}, 0},
        Case{"AFingerPutDownBeforeItIsShownAndLiftedAfter", {{NextScene}, {FingerDown}, {FingerUp}}, 0},
        Case{"ASecondFingerWhileTheUnheardOneIsDown",
            {{NextScene}, {FingerDown}, {FingerDown, 2}, {FingerUp, 2}, {FingerUp}}, 0},
        Case{"AClickBeforeItIsShown", {{NextScene}, {MouseDown, 1, 0.5f, 0.5f, false, true}, {MouseUp}}, 0},
        Case{"ATapOnceItIsShown", {{NextScene}, {Frame}, {FingerDown}, {FingerUp}}, 1},
        Case{"AClickOnceItIsShown", {{NextScene}, {Frame}, {MouseDown}, {MouseUp}}, 1},
        Case{"APressHeldAcrossTheChange", {{FingerDown}, {NextScene}, {Frame}, {FingerUp}}, 0},
        Case{"AClickHeldAcrossTheChange", {{MouseDown}, {NextScene}, {MouseUp}}, 0}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

/// However long the next scene's pictures take, its first frame comes within a second of frames, and then taps land.
TEST(ATapWhileTheNextSceneWaitsForItsPictures, IsNotHeardButOneAfterItsFirstFrameIs) {
    int taps = 0;
    const Action sky = [&taps] {
        Scene::Current().Root().Add(Backdrop("core/menu-sky"));
        Scene::Current().Root().Add(Tappable("button", [&taps] { ++taps; }).Size(600));
    };
    OffscreenWindow game({{"first", [] {}}, {"sky", sky}});
    auto frame = [&](bool tapping) {
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.tfinger = {.type = type, .touchId = 1, .fingerId = 1, .x = 0.5f, .y = 0.5f};
            if (tapping) SDL_PushEvent(&event);
        }
        game.window.PollEvents(game.director, game.renderer);
        game.director.Step(1.0f / 60);
        game.director.Draw();
    };
    frame(false);
    game.director.LoadScene("sky");
    frame(false);
    for (int frames = 0; game.director.IsWaitingForPictures(); ++frames) {
        ASSERT_LE(frames, 61) << "never shown";
        frame(true);
    }
    EXPECT_EQ(taps, 0);
    frame(true);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace wm
