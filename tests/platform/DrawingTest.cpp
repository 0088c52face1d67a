#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "platform/draw/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "playtest/Recipes.h"
#include "playtest/Session.h"

namespace wm {
namespace {

/// A frame is drawn only where it changed, over the one before. With the check on, the display also draws each
/// frame whole and counts the frames where the two differ: a change the tiles missed shows there.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        display.CheckFrames(true);
        display.Count(true);
        scene.Open();
    }

    template <class T>
    T& Show(ViewOf<T> view) {
        return scene.Root().Add(std::move(view));
    }

    /// Plays and draws frames; gives how many of them drew anything.
    int Play(int frames) {
        const int before = display.GetCounts().drawn;
        for (; frames > 0; --frames) {
            scene.Step(1.0f / 60);
            renderer.Draw(scene, 1, Pictures::AsReady);
        }
        return display.GetCounts().drawn - before;
    }

    Bitmap Pixels() { return display.ReadPixels(0, 0, 192, 108); }

    Services services{{.simulated = true}};
    OffscreenDisplay display{{192, 108}};
    Renderer renderer{display};
    Scene scene;
};

TEST_F(DrawingTest, AStillSceneIsNotDrawnAgainAndEveryChangeIsDrawnWhereItHappens) {
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    Label& label = Show(Text("1", TextStyle{.size = 120}).Size(300, 200).At(-500, 0));
    Node& block = Show(Panel({.color = Rgb(0xFF0000)}).Size(200).At(600, 300));
    Node& moving = Show(Panel({.color = Rgb(0x00FF00)}).Size(100).At(0, -300));
    Node& curtain = Show(Panel({.color = Rgb(0x0000FF)}).Size(700).At(0, -200));
    moving.MoveXTo(400, 1).Repeat();
    EXPECT_EQ(Play(30), 30);

    // Under a panel that covers it, the animation changes nothing on screen.
    const Bitmap covered = Pixels();
    Play(10);
    EXPECT_EQ(Pixels().pixels, covered.pixels);

    // A panel closes over the animation.
    curtain.Hide();
    EXPECT_EQ(Play(1), 1);
    EXPECT_NE(Pixels().pixels, covered.pixels);
    moving.CancelTweens();
    Play(1);
    EXPECT_EQ(Play(20), 0);

    // A label changes under a still scene.
    const Bitmap one = Pixels();
    label.SetText("7");
    EXPECT_EQ(Play(1), 1);
    EXPECT_NE(Pixels().pixels, one.pixels);

    // A panel fades, and nothing else about it changes.
    block.SetOpacity(0.5f);
    EXPECT_EQ(Play(1), 1);
    EXPECT_NEAR(Pixels().At(156, 24)[0], 0x90, 2);

    // A node moves out of the boxes that it was drawn in.
    block.SetPosition({-600, -300});
    EXPECT_EQ(Play(1), 1);
    EXPECT_EQ(Pixels().At(156, 24)[0], 0x20);
    EXPECT_EQ(Pixels().At(36, 84)[0], 0x90);

    EXPECT_EQ(display.FramesThatDiffered(), 0);
    EXPECT_LT(display.GetCounts().windowsFilled, display.GetCounts().windowsFilledWhole / 2);
}

TEST_F(DrawingTest, APictureThatArrivesLaterIsDrawnOverItsSketch) {
    Show(Backdrop("core/menu-sky"));
    Show(Picture("icons/app").Size(400));
    EXPECT_GE(Play(1), 1);
    for (int frame = 0; frame < 300 && display.GetCounts().drawn < 2; ++frame) Play(1);
    EXPECT_EQ(display.FramesThatDiffered(), 0);
    const Bitmap arrived = Pixels();
    EXPECT_EQ(Play(5), 0);
    EXPECT_EQ(arrived.pixels, renderer.Capture(scene, 1, {}).pixels);
}

TEST_F(DrawingTest, NewTexelsUnderTheSameTrianglesAreDrawnAndOthersAreNot) {
    auto filled = [](int side, std::uint8_t red) {
        Bitmap bitmap = Bitmap::Blank(side, side);
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4)
            bitmap.pixels[at] = red, bitmap.pixels[at + 3] = 255;
        return bitmap;
    };
    const int texture = display.CreateTexture(64, 64);
    display.UpdateTexture(texture, 0, 0, filled(64, 10));
    DrawList list;
    auto corner = [&](float x, float y) {
        list.vertices.push_back({{x * 100, y * 100}, {255, 255, 255, 255}, {x / 4, y / 4}});
    };
    corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1);
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.push_back({texture, Blend::Normal, {{}, {192, 108}}, 0, 0});
    auto drawn = [&] {
        display.Submit(list);
        display.Present();
        return display.ReadPixels(50, 50, 1, 1).pixels[0];
    };
    EXPECT_EQ(drawn(), 10);
    display.UpdateTexture(texture, 0, 0, filled(16, 200));
    EXPECT_EQ(drawn(), 200);
    display.UpdateTexture(texture, 40, 40, filled(16, 90));
    EXPECT_EQ(drawn(), 200);
    EXPECT_EQ(display.GetCounts().drawn, 2);
    EXPECT_EQ(display.FramesThatDiffered(), 0);
}

TEST_F(DrawingTest, AVertexWhoseColourAndTextureCoordinatesChangeTogetherIsDrawn) {
    const int texture = display.CreateTexture(4, 4);
    Bitmap white = Bitmap::Blank(4, 4);
    std::ranges::fill(white.pixels, std::uint8_t{255});
    display.UpdateTexture(texture, 0, 0, white);
    DrawList list;
    auto corner = [&](float x, float y) {
        list.vertices.push_back({{x * 100, y * 100}, {255, 255, 255, 255}, {x / 2 + 0.25f, y / 2 + 0.25f}});
    };
    corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1);
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.push_back({texture, Blend::Normal, {{}, {192, 108}}, 0, 0});
    display.Submit(list);
    EXPECT_EQ(display.ReadPixels(50, 50, 1, 1).pixels[0], 255);

    // Less red, and sampled a hair lower where the texture is the same: the two must not cancel in the tiles.
    for (Vertex& vertex : list.vertices) {
        vertex.color[0] = 0x0F;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &vertex.uv.y, sizeof bits);
        bits ^= 0xF0u << 7;
        std::memcpy(&vertex.uv.y, &bits, sizeof bits);
    }
    display.Submit(list);
    EXPECT_EQ(display.ReadPixels(50, 50, 1, 1).pixels[0], 0x0F);
    EXPECT_EQ(display.FramesThatDiffered(), 0);
}

TEST_F(DrawingTest, ATriangleThatMovesOneCornerOrChangesItsBlendIsDrawn) {
    DrawList list;
    for (const Vec2 at : {Vec2{10, 10}, Vec2{60, 10}, Vec2{10, 60}})
        list.vertices.push_back({at, {200, 100, 0, 128}, {}});
    list.indices = {0, 1, 2};
    list.batches.push_back({noTexture, Blend::Normal, {{}, {192, 108}}, 0, 0});
    auto red = [&](int x, int y) {
        display.Submit(list);
        return display.ReadPixels(x, y, 1, 1).pixels[0];
    };
    EXPECT_EQ(red(150, 90), 9);
    list.vertices[1].at = {180, 100};
    EXPECT_NEAR(red(150, 90), 105, 2);
    list.batches[0].blend = Blend::Add;
    EXPECT_NEAR(red(150, 90), 109, 2);
    EXPECT_EQ(display.FramesThatDiffered(), 0);
}

TEST(DrawingInAWindow, FramesThatChangeEverywhereGoStraightToTheScreenAndTheKeptFrameCatchesUp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Services services({.simulated = true});
    SdlWindow window("", 480, 270);
    window.CheckFrames(true);
    Renderer renderer(window);
    Scene scene;
    Node& sky = scene.Root().Add(Panel({.color = color::white}).Fill());
    Node& dot = scene.Root().Add(Panel({.color = Rgb(0xFF0000)}).Size(200).At(600, 300));
    scene.Open();
    for (int frame = 0; frame < 10; ++frame) {
        sky.SetOpacity(0.5f + static_cast<float>(frame) * 0.05f);
        renderer.Draw(scene, 1, Pictures::AsReady);
    }
    const std::uint8_t lastSky = renderer.Capture(scene, 1, {}).At(20, 20)[1];
    EXPECT_NEAR(lastSky, 0.95 * 255, 2);
    dot.SetPosition({-600, -300});
    renderer.Draw(scene, 1, Pictures::AsReady);
    const Bitmap shot = renderer.Capture(scene, 1, {});
    EXPECT_EQ(shot.At(390, 60)[1], lastSky);
    EXPECT_EQ(shot.At(90, 210)[1], 0);
    EXPECT_EQ(window.FramesThatDiffered(), 0);
}

TEST(DrawingInAWindow, IsDrawnWholeAfterTheRendererLostItsTargets) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Services services({.simulated = true});
    SdlWindow window("", 480, 270);
    window.Count(true);
    Renderer renderer(window);
    Director director(
        {{"still", [] { Scene::Current().Root().Add(Panel({.color = Rgb(0x203040)}).Fill()); }}}, renderer);
    for (int frame = 0; frame < 3; ++frame) director.Draw();
    const int drawn = window.GetCounts().drawn;
    director.Draw();
    EXPECT_EQ(window.GetCounts().drawn, drawn);

    // As when a Direct3D device is reset: the kept frame's pixels are gone.
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    window.PollEvents(director, renderer);
    director.Draw();
    EXPECT_EQ(window.GetCounts().drawn, drawn + 1);
}

/// Its first frame would otherwise hold up the game's loop while its large pictures are rasterised.
TEST(ASceneFirstShown, WaitsAtItsStartWhileTheWindowShowsTheFrameBeforeUntilEveryPictureIsReady) {
    const Services services({.simulated = true});
    OffscreenDisplay display({1280, 720});
    display.Count(true);
    Renderer renderer(display);
    Director director({{"sky",
                           [] {
                               Scene::Current().Root().Add(Backdrop("core/menu-sky"));
                               Scene::Current().Root().Add(Picture("icons/app").Size(400));
                           }},
                          {"plain", [] { Scene::Current().Root().Add(Panel({.color = Rgb(0x203040)}).Fill()); }}},
        renderer);
    director.Draw();
    EXPECT_TRUE(director.IsWaitingForPictures());
    EXPECT_EQ(display.GetCounts().drawn, 0);
    while (director.IsWaitingForPictures()) {
        director.Step(1.0f / 60);
        EXPECT_EQ(director.GetScene().Time(), 0);
        SDL_Delay(5);
        director.Draw();
    }
    EXPECT_EQ(display.GetCounts().drawn, 1);

    // Shown whole: no sketch is drawn over later.
    SDL_Delay(200);
    for (int frame = 0; frame < 5; ++frame) {
        director.Step(1.0f / 60);
        director.Draw();
    }
    EXPECT_GT(director.GetScene().Time(), 0);
    EXPECT_EQ(display.GetCounts().drawn, 1);

    // The frame that builds a scene has had its time: the next one draws it, even with nothing to wait for.
    director.LoadScene("plain");
    director.Step(1.0f / 60);
    director.Draw();
    EXPECT_TRUE(director.IsWaitingForPictures());
    director.Step(1.0f / 60);
    EXPECT_EQ(director.GetScene().Time(), 0);
    director.Draw();
    EXPECT_FALSE(director.IsWaitingForPictures());
    EXPECT_EQ(display.GetCounts().drawn, 2);
}

/// Every screen, drawn in every frame of a second of its animations, the same as drawn whole.
class EveryScreen : public testing::TestWithParam<const char*> {};

TEST_P(EveryScreen, IsDrawnWhereItChangedAsItWouldBeWhole) {
    OffscreenDisplay display({640, 360});
    display.CheckFrames(true);
    playtest::Session game({.display = &display});
    int drawing = 0;
    game.playFrame = [&](const Action& play) {
        play();
        if (drawing > 0) --drawing, game.GetDirector().Draw();
    };
    for (const std::string& screen : playtest::RecipeNames("screen")) {
        if (!screen.starts_with(GetParam())) continue;
        game.Do("visit " + screen);
        drawing = 60;
        game.Wait(1);
        EXPECT_EQ(display.FramesThatDiffered(), 0) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, EveryScreen,
    testing::Values("core", "design", "expansion-company", "expansion-map", "expansion-rocket", "finance", "hub",
        "management", "rewards", "sales"));

}  // namespace
}  // namespace wm
