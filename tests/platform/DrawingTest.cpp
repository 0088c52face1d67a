#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "OffscreenWindow.h"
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
public:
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

/// On a backdrop, an animation under a panel changes nothing on screen; then the panel closes over it and a label
/// changes under a still scene, each drawn in the frame it happens.
template <class Test>
void CloseAPanelOverAnAnimationAndChangeALabel(Test& test) {
    test.Show(Panel({.color = Rgb(0x203040)}).Fill());
    Label& label = test.Show(Text("1", TextStyle{.size = 120}).Size(300, 200).At(-500, 0));
    Node& moving = test.Show(Panel({.color = Rgb(0x00FF00)}).Size(100).At(0, -300));
    Node& curtain = test.Show(Panel({.color = Rgb(0x0000FF)}).Size(700).At(0, -200));
    moving.MoveXTo(400, 1).Repeat();
    EXPECT_EQ(test.Play(30), 30);

    const Bitmap covered = test.Pixels();
    test.Play(10);
    EXPECT_EQ(test.Pixels().pixels, covered.pixels);

    curtain.Hide();
    EXPECT_EQ(test.Play(1), 1);
    EXPECT_NE(test.Pixels().pixels, covered.pixels);
    moving.CancelTweens();
    test.Play(1);
    EXPECT_EQ(test.Play(20), 0);

    const Bitmap one = test.Pixels();
    label.SetText("7");
    EXPECT_EQ(test.Play(1), 1);
    EXPECT_NE(test.Pixels().pixels, one.pixels);
}

TEST_F(DrawingTest, AStillSceneIsNotDrawnAgainAndEveryChangeIsDrawnWhereItHappens) {
    CloseAPanelOverAnAnimationAndChangeALabel(*this);
    Node& block = Show(Panel({.color = Rgb(0xFF0000)}).Size(200).At(600, 300));
    EXPECT_EQ(Play(1), 1);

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

/// What is left out while composing is only what cannot be seen: check mode draws the same scene with nothing left
/// out and counts a frame that differs.
TEST_F(DrawingTest, LeavesOutOnlyWhatCannotBeSeenAtTheEdgesOfABarAndOfTheScreen) {
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    Show(Panel({.color = Rgb(0xFF0000, 0.5f)}).Size(2000, 300).At(0, -300));
    // A bar across the top whose lower edge, 80.3 pixels down, covers only part of the row of pixels it ends in:
    // what lies under it shows in that row.
    Show(Panel({.color = Rgb(0x000080)}).Size(2000, 803).At(0, 138.5f));
    // A label whose box lies just under the screen, and whose letters, too large to shrink into it, reach up into it.
    Show(Text("Wg", TextStyle{.size = 120, .smallest = 120}).Size(600, 20).At(0, -555));
    EXPECT_EQ(Play(1), 1);
    EXPECT_EQ(display.FramesThatDiffered(), 0);
}

/// Triangles of one colour in a batch of their own, corners in threes.
struct Layer {
    std::vector<Vec2> corners;
    Blend blend = Blend::Opaque;
    std::uint8_t alpha = 255;
    Rect clip{{}, {192, 108}};
};

std::vector<Vec2> Upright(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, rect.min, rect.max, {rect.min.x, rect.max.y}};
}

void Add(DrawList& list, const Layer& layer, std::array<std::uint8_t, 4> colour) {
    list.batches.push_back({noTexture, layer.blend, layer.clip, list.vertices.size(), list.indices.size()});
    colour[3] = std::min(colour[3], layer.alpha);
    for (const Vec2 at : layer.corners) {
        list.indices.push_back(static_cast<int>(list.vertices.size() - list.batches.back().firstVertex));
        list.vertices.push_back({at, {colour[0], colour[1], colour[2], colour[3]}, {}});
    }
}

TEST_F(DrawingTest, ABoxIsClearedUnlessABatchPaintsOverEveryPixelOfIt) {
    // Each frame is drawn over one with the same layers and a red one on top, and only the box that the red layer's
    // tiles make up changes: what is neither cleared nor painted over there stays red.
    constexpr std::array<std::uint8_t, 4> blue{20, 40, 230, 255}, red{255, 0, 0, 255};
    const Rect screen{{}, {192, 108}}, panel{{40, 20}, {150, 100}}, spot{{70, 40}, {120, 70}};
    const std::array<int, 3> cleared{9, 13, 34}, painted{20, 40, 230};
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        Rect stale;
        Vec2 pixel;
        std::array<int, 3> expected;
        double fill;  ///< Pixels filled, in boxes: clearing fills one.
    };
    const Case cases[] = {
        {"half a pixel short of the last row", {{Upright({{}, {192, 107.4f}})}}, screen, {50, 107}, cleared,
            1 + 107.4 / 108},
        {"clipped half a pixel short", {{Upright(screen.Grown(9)), Blend::Opaque, 255, {{}, {192, 107.4f}}}}, screen,
            {50, 107}, cleared, 1 + 107.0 / 108},
        {"clipped to the whole pixels", {{Upright(screen.Grown(9)), Blend::Opaque, 255, {{}, {192, 107.6f}}}}, screen,
            {50, 107}, painted, 1},
        {"two halves that leave a notch", {{{{0, 0}, {192, 0}, {192, 108}, {0, 0}, {192, 0}, {0, 108}}}}, screen,
            {96, 100}, cleared, 2},
        {"turned", {{{{96, -20}, {220, 54}, {96, 128}, {96, -20}, {96, 128}, {-28, 54}}}}, screen, {2, 2}, cleared,
            1.5},
        {"see-through", {{Upright(screen), Blend::Normal, 128}}, screen, {50, 50}, {15, 27, 132}, 2},
        {"short of the box", {{Upright({{}, {100.4f, 108}})}}, spot, {100, 50}, cleared, 1 + 36.4 / 64},
        {"around the box, over others", {{Upright(screen)}, {Upright(spot)}, {Upright(panel)}}, spot, {100, 50},
            painted, 1},
        {"under a see-through one", {{Upright(panel)}, {Upright(spot), Blend::Normal, 128}}, spot, {100, 50}, painted,
            1 + 50.0 * 30 / (64 * 64)},
    };
    for (const Case& drawn : cases) {
        DrawList list;
        for (const Layer& layer : drawn.layers) Add(list, layer, blue);
        DrawList before = list;
        Add(before, {Upright(drawn.stale)}, red);
        display.Submit(before);
        const double filledBefore = display.GetCounts().windowsFilled;
        display.Submit(list);
        const double box = drawn.stale == screen ? 1 : 64.0 * 64 / (192 * 108);
        EXPECT_NEAR((display.GetCounts().windowsFilled - filledBefore) / box, drawn.fill, 0.001) << drawn.what;
        const Bitmap pixels = Pixels();
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixels.At(static_cast<int>(drawn.pixel.x), static_cast<int>(drawn.pixel.y))[channel],
                drawn.expected[channel], 2)
                << drawn.what;
        }
    }
    EXPECT_EQ(display.FramesThatDiffered(), 0);
}

/// The game's window on SDL's offscreen driver, whose surface keeps its pixels as a window's may: the frame is kept
/// there, or in a texture as where the window cannot keep it. The check is on in every frame.
class DrawingInAWindow : public testing::TestWithParam<bool>, public OffscreenWindow {
public:
    DrawingInAWindow() {
        window.KeepFrameOnScreen(GetParam());
        window.CheckFrames(true);
        window.Count(true);
    }
    ~DrawingInAWindow() override { EXPECT_EQ(window.FramesThatDiffered(), 0); }

    template <class T>
    T& Show(ViewOf<T> view) {
        return director.GetScene().Root().Add(std::move(view));
    }

    /// Plays and draws frames; gives how many of them drew anything.
    int Play(int frames) {
        const int before = window.GetCounts().drawn;
        for (; frames > 0; --frames) {
            director.Step(1.0f / 60);
            director.Draw();
        }
        return window.GetCounts().drawn - before;
    }

    /// True when the next frame, drawn after the event, is drawn whole.
    bool DrawsWholeAfter(const SDL_Event& event) {
        SDL_PushEvent(const_cast<SDL_Event*>(&event));
        window.PollEvents(director, renderer);
        const SdlDisplay::Counts before = window.GetCounts();
        Play(1);
        const SdlDisplay::Counts& after = window.GetCounts();
        return after.drawn == before.drawn + 1 &&
            after.windowsFilled - before.windowsFilled == after.windowsFilledWhole - before.windowsFilledWhole;
    }

    Bitmap Pixels() { return window.ReadPixels(0, 0, 640, 360); }
};

TEST_P(DrawingInAWindow, KeepsItsFrameWhereItWasAskedAndPresentsOnlyFramesThatChanged) {
    EXPECT_EQ(window.KeepsFrameOnScreen(), GetParam());
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    EXPECT_GE(Play(3), 1);
    const int presented = window.GetCounts().presented;
    EXPECT_EQ(Play(10), 0);
    EXPECT_EQ(window.GetCounts().presented, presented);
}

TEST_P(DrawingInAWindow, DrawsAPanelThatClosesOverAnAnimationAndALabelThatChangesUnderAStillScene) {
    CloseAPanelOverAnAnimationAndChangeALabel(*this);
    // Kept in a texture, a frame presented is copied to the window, a window of fill that a frame drawn whole
    // straight to the window has not; and a whole frame has no clearing under its backdrop.
    const double copies = GetParam() ? 0 : window.GetCounts().presented;
    EXPECT_LT(window.GetCounts().windowsFilled - copies, window.GetCounts().windowsFilledWhole / 2);
}

TEST_P(DrawingInAWindow, AFrameThatChangesEverywhereIsDrawnWholeAndTheNextOnesOverIt) {
    Node& sky = Show(Panel({.color = color::white}).Fill());
    Node& dot = Show(Panel({.color = Rgb(0xFF0000)}).Size(200).At(600, 300));
    for (int frame = 0; frame < 10; ++frame) {
        sky.SetOpacity(0.5f + static_cast<float>(frame) * 0.05f);
        Play(1);
    }
    const std::uint8_t lastSky = director.Capture().At(20, 20)[1];
    EXPECT_NEAR(lastSky, 0.95 * 255, 2);
    dot.SetPosition({-600, -300});
    Play(1);
    const Bitmap shot = director.Capture();
    EXPECT_EQ(shot.At(520, 80)[1], lastSky);
    EXPECT_EQ(shot.At(120, 280)[1], 0);
}

TEST_P(DrawingInAWindow, IsDrawnWholeWhenItsPixelsWereLost) {
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    Show(Panel({.color = Rgb(0xFF0000)}).Size(200).At(600, 300));
    Play(3);
    for (const auto& [type, windowEvent] : {std::pair<Uint32, Uint8>{SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
             {SDL_RENDER_TARGETS_RESET, 0}, {SDL_RENDER_DEVICE_RESET, 0}}) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        EXPECT_TRUE(DrawsWholeAfter(event)) << type;
        Play(1);  // Where the frame went straight to the screen, the kept one catches up.
        EXPECT_EQ(Play(5), 0);
    }
}

TEST_P(DrawingInAWindow, IsDrawnWholeAtItsNewSize) {
    // Upright pixels, the same at any size, so that only the size changes.
    DrawList list;
    for (const Vec2 at : {Vec2{10, 10}, Vec2{300, 10}, Vec2{300, 200}, Vec2{10, 200}})
        list.vertices.push_back({at, {200, 100, 0, 255}, {}});
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.push_back({noTexture, Blend::Normal, {{}, {2000, 2000}}, 0, 0});
    for (int frame = 0; frame < 3; ++frame) window.Submit(list), window.Present();

    // Smaller, since the offscreen driver's surface keeps its first size; in as many tiles.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 630, 355);
    window.PollEvents(director, renderer);
    EXPECT_EQ(window.PixelSize(), (Vec2{630, 355}));
    const SdlDisplay::Counts before = window.GetCounts();
    window.Submit(list);
    window.Present();
    EXPECT_EQ(window.GetCounts().drawn, before.drawn + 1);
    EXPECT_EQ(window.GetCounts().windowsFilled - before.windowsFilled,
        window.GetCounts().windowsFilledWhole - before.windowsFilledWhole);
    EXPECT_EQ(window.ReadPixels(400, 300, 1, 1).pixels[0], 9);
    EXPECT_EQ(window.ReadPixels(100, 100, 1, 1).pixels[0], 200);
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

/// A second of frames at most: then the frame waits for what it still lacks, and the scene is shown whole.
TEST(ASceneFirstShown, WaitsForItsPicturesWithinTheFrameOnceASecondOfFramesHasPassed) {
    const Services services({.simulated = true});
    OffscreenDisplay display({1280, 720});
    display.Count(true);
    Renderer renderer(display);
    Director director({{"sky", [] { Scene::Current().Root().Add(Backdrop("core/menu-sky")); }}}, renderer);
    // Far quicker than the sky is rasterised.
    for (int frame = 0; frame < 60; ++frame) {
        director.Draw();
        ASSERT_TRUE(director.IsWaitingForPictures()) << frame;
        director.Step(1.0f / 60);
    }
    director.Draw();
    EXPECT_FALSE(director.IsWaitingForPictures());
    EXPECT_EQ(display.GetCounts().drawn, 1);
    EXPECT_EQ(director.GetScene().Time(), 0);
    // Whole: nothing is left to arrive and be drawn over it.
    SDL_Delay(200);
    director.Step(1.0f / 60);
    director.Draw();
    EXPECT_EQ(display.GetCounts().drawn, 1);
}

INSTANTIATE_TEST_SUITE_P(KeepingItsFrame, DrawingInAWindow, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "OnScreen" : "InATexture"; });

/// The game's window, whose buffer is made anew, empty, when asked, as a window's is while it is resized.
class RemadeWindow : public SdlWindow {
public:
    RemadeWindow() : SdlWindow("", 640, 360) {}
    bool remade = false;

private:
    bool ScreenWasRemade() override {
        if (!std::exchange(remade, false)) return false;
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return true;
    }
};

TEST(DrawingInAWindowMadeAnew, IsDrawnWholeUntilItHasKeptItsBufferForHalfASecond) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Services services({.simulated = true});
    RemadeWindow display;
    ASSERT_TRUE(display.KeepsFrameOnScreen());
    display.Count(true);
    Renderer renderer(display);
    Scene scene;
    scene.Root().Add(Panel({.color = Rgb(0x203040)}).Fill());
    scene.Open();
    auto drawn = [&](int frames) {
        const int before = display.GetCounts().drawn;
        for (; frames > 0; --frames) renderer.Draw(scene, 1, Pictures::AsReady);
        return display.GetCounts().drawn - before;
    };
    EXPECT_EQ(drawn(3), 1);
    display.remade = true;
    EXPECT_EQ(drawn(1), 1);
    EXPECT_EQ(display.ReadPixels(100, 50, 1, 1).pixels[0], 0x20);
    EXPECT_EQ(drawn(39), 29);
}

/// A screen of a few buffers that tells each one's age, as a phone's and a desktop GPU's do: before each frame it
/// hands back the buffer shown as many frames ago as its script says, or, for 0, one whose pixels are unknown.
/// `lies`: it tells the age, but hands back a buffer of unknown pixels.
class SwapChain : public SdlDisplay {
public:
    explicit SwapChain(std::vector<int> ages, bool lies = false) : ages_(std::move(ages)), lies_(lies) {}
    ~SwapChain() override {
        for (SDL_Texture* buffer : buffers_) SDL_DestroyTexture(buffer);
    }

    Vec2 PixelSize() const override { return {192, 108}; }
    void Present() override {
        if (!TakeNewPixels()) return;
        shownAt_[back_] = ++shown_;
        Presented();
        const int age = ages_[static_cast<std::size_t>(shown_) % ages_.size()];
        const auto found = std::ranges::find(shownAt_, shown_ - age + 1);
        age_ = age > 0 && found != shownAt_.end() && !lies_ ? age : 0;
        back_ = age_ > 0 ? static_cast<std::size_t>(found - shownAt_.begin())
                         : static_cast<std::size_t>(std::ranges::min_element(shownAt_) - shownAt_.begin());
        if (lies_) age_ = std::max(age, 1);
        ++ages[static_cast<std::size_t>(age_)];
        SDL_SetRenderTarget(renderer_, Screen());
        if (age_ == 0 || lies_) {
            // What a buffer of unknown pixels may hold.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
            SDL_RenderClear(renderer_);
        }
    }

    /// How many buffers were handed back at each age.
    std::array<int, 4> ages{};

private:
    void MakeReady() override {
        if (renderer_ != nullptr) return;
        ASSERT_TRUE(Open("offscreen", "", 16, 16, SDL_WINDOW_HIDDEN));
        for (SDL_Texture*& buffer : buffers_)
            buffer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 192, 108);
        ChooseHowToKeep(true, {});
    }
    SDL_Texture* Screen() override { return buffers_[back_]; }
    int BufferAge() override { return age_; }

    std::vector<int> ages_;
    bool lies_;
    std::array<SDL_Texture*, 4> buffers_{};
    std::array<int, 4> shownAt_{};
    std::size_t back_ = 0;
    int shown_ = 0, age_ = 0;
};

TEST(DrawingOnAScreenThatTellsItsBuffersAge, RedrawsWhatChangedSinceTheBufferWasShownAndDrawsAnUnknownOneWhole) {
    const Services services({.simulated = true});
    SwapChain display({3, 3, 3, 2, 1, 1, 0, 2, 3, 0, 1, 3});
    display.CheckFrames(true);
    display.Count(true);
    Renderer renderer(display);
    Scene scene;
    scene.Root().Add(Panel({.color = Rgb(0x203040)}).Fill());
    // Each in a corner of its own, so that what changed in one frame is not what changes in the next.
    Node& a = scene.Root().Add(Panel({.color = Rgb(0xFF0000)}).Size(150).At(-700, 350));
    Node& b = scene.Root().Add(Panel({.color = Rgb(0x00FF00)}).Size(150).At(700, -350));
    Node& c = scene.Root().Add(Panel({.color = Rgb(0x0000FF)}).Size(50).At(-700, -350));
    Label& label = scene.Root().Add(Text("0", TextStyle{.size = 120}).Size(300, 200).At(600, 300));
    scene.Open();
    renderer.Draw(scene, 1, Pictures::Complete);
    EXPECT_EQ(display.KeepsFrame(), SdlDisplay::Keeping::ByAge);
    for (int frame = 0; frame < 48; ++frame) {
        if (frame % 3 == 0) a.SetPosition({-700 + static_cast<float>(frame), 350});
        if (frame % 3 == 1) b.SetPosition({700, -350 + static_cast<float>(frame)});
        if (frame % 3 == 2) label.SetText(std::to_string(frame));
        if (frame % 8 == 7) continue;  // Not drawn: what changed is drawn with the next frame.
        scene.Step(1.0f / 60);
        // A capture draws what it alone changes and shows nothing: the frames shown after it carry that on to the
        // buffers it did not draw on.
        if (frame % 5 == 3) {
            c.SetPosition({-700 + static_cast<float>(frame * 10), -350});
            renderer.Capture(scene, 1, std::nullopt);
            continue;
        }
        renderer.Draw(scene, 1, Pictures::AsReady);
    }
    EXPECT_EQ(display.FramesThatDiffered(), 0);
    for (const int age : {0, 1, 2, 3}) EXPECT_GT(display.ages[static_cast<std::size_t>(age)], 2) << age;
    // Mostly in part: buffers of every age but 0 lack only a few corners.
    EXPECT_LT(display.GetCounts().windowsFilled, display.GetCounts().windowsFilledWhole * 0.6);
}

TEST(DrawingOnAScreenThatTellsItsBuffersAge, KeepsItsFrameInATextureWhereTheBuffersAreNotWhatTheirAgeSays) {
    const Services services({.simulated = true});
    SwapChain display({1, 2, 3}, true);
    display.Submit({});
    EXPECT_EQ(display.KeepsFrame(), SdlDisplay::Keeping::InATexture);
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
