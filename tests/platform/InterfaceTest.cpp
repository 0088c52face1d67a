#include <gmock/gmock.h>

#include <cstring>

#include "platform/draw/Art.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBlock.h"

namespace wm {
namespace {

using testing::ElementsAre;

class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() { scene.Open(); }

    template <class T>
    T& Show(ViewOf<T> view) {
        T& node = scene.Root().Add(std::move(view));
        scene.Layout();
        return node;
    }

    void Play(int frames) {
        for (; frames > 0; --frames) scene.Step(1.0f / 60);
    }

    void Drag(Vec2 from, Vec2 to) {
        input.Press(from);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) input.Move(Lerp(from, to, share)), Play(1);
        input.Release(to);
    }

    void Tap(Vec2 at) { Drag(at, at); }

    Services services{{.simulated = true}};
    Scene scene;
    Input input;
};

TEST_F(InterfaceTest, RowsShareRoomAndAnchorsFollowTheCanvas) {
    Node& row =
        Show(Row({.gap = 10, .padding = 20}, Stack().Size(100, 50), Stack().Size(80).Hidden(), Spacer(), Spacer(3))
                 .Size(560, 200)
                 .Anchor(anchor::topRight, {-5, 0}));
    EXPECT_EQ(row.Child(0).CanvasRect(), (Rect{{415, 415}, {515, 465}}));
    EXPECT_EQ(row.Child(3).Size().x, 300);
    row.Child(1).Show();
    EXPECT_EQ(row.Child(3).Size().x, 232.5f);
    scene.SetCanvasSize({2340, 1440});
    EXPECT_EQ(row.CanvasRect().max, (Vec2{1165, 720}));
}

TEST_F(InterfaceTest, LabelsWrapThenShrinkThenAreCut) {
    const struct {
        Vec2 box;
        bool shrinks, isCut;
    } cases[] = {
        {{900, 60}, false, false}, {{400, 120}, false, false}, {{480, 50}, true, false}, {{200, 40}, true, true}};
    for (const auto& [box, shrinks, isCut] : cases) {
        const TextBlock& block = Show(Text("A bicycle built for the future", {.size = 40}).Size(box)).Block();
        EXPECT_EQ(block.SmallestLetter() < 40, shrinks) << box.x;
        EXPECT_GE(block.SmallestLetter(), 29.99f);
        EXPECT_EQ(block.IsCut(), isCut) << box.x;
        EXPECT_LE(block.Size().x, box.x);
    }
}

TEST_F(InterfaceTest, OnlyMarkupIsReadForTagsAndPhrasesFollowTheLanguage) {
    Label& label = Show(Text("<b>Ёж</b>", {}));
    EXPECT_EQ(label.CharacterCount(), 9);
    label.SetMarkup("<b>Ёж</b><color=#00000000><size=200%>!</size></color>");
    EXPECT_EQ(label.PlainText(), "Ёж!");
    EXPECT_GT(label.Size().y, 64);

    label.SetText(Phrase("Common_Yes"));
    Phrases().SetLanguage("German");
    Label::Retranslate(scene.Root());
    EXPECT_EQ(label.PlainText(), "Ja");
}

TEST_F(InterfaceTest, TheTopmostControlTakesTheTapEvenWhenLocked) {
    std::string taps;
    Show(Catcher("below", [&] { taps += "below "; }));
    Button& button = Show(Tappable("above", [&] { taps += "above "; }).Size(200));
    Tap({});
    Drag({}, {300, 0});
    button.SetUsable(false);
    Tap({});
    button.SetScale(0);
    Tap({});
    Show(New<Veil>(color::black)).SetHole(&Show(Stack().Size(50).At(400, 0)));
    Tap({});
    Tap({400, 0});
    EXPECT_EQ(taps, "above below below ");
}

TEST_F(InterfaceTest, SmallControlsReachToAFingertipButOnlyHalfWayToANeighbour) {
    std::string taps;
    auto button = [&](std::string name, float side) {
        return Tappable(name, [&taps, name] { taps += name + ' '; }).Size(side);
    };
    auto hit = [](const Node& node) {
        SettleHitAreas();
        return node.ToCanvasTransform().Bounds(node.HitArea());
    };
    Show(Catcher("ground", [&] { taps += "ground "; }));
    Node& row = Show(Row({.gap = 12}, button("a", 96), button("b", 96), button("c", 96)).At(-400, 0));
    Button& lone = Show(button("lone", 60).At(300, 300));
    Button& corner = Show(button("corner", 80).Anchor(anchor::topRight));
    Button& large = Show(Tappable("large", {}).Size(300, 200).At(300, -300));
    Button& under = Show(button("under", 96).At(300, -300 + 100 + 8 + 48));

    // Packed in a row, the middle one gets half of each gap; the outer ones make up for it on their free side.
    EXPECT_EQ(hit(row.Child(1)), (Rect{{-454, -64}, {-346, 64}}));
    EXPECT_EQ(hit(row.Child(0)).Width(), 128);
    EXPECT_EQ(hit(row.Child(0)).max.x, hit(row.Child(1)).min.x);
    EXPECT_EQ(hit(lone), Rect::Around({300, 300}, {128, 128}));
    // Not past the screen: what is cut off there is made up on the other side.
    EXPECT_EQ(hit(corner), (Rect{{832, 412}, {960, 540}}));
    // A neighbour that lacks nothing leaves it the whole gap.
    EXPECT_EQ(hit(under).min.y, hit(large).max.y);
    EXPECT_EQ(hit(under).Height(), 128);

    Tap({-344, 60});  // between b and c, nearer to c
    Tap({-348, 60});
    Tap({300 + 63, 363});
    Tap({300 + 66, 300});
    EXPECT_EQ(taps, "c b lone ground ");

    // The area follows a control that moves, once the frame is over.
    lone.SetPosition({300, 100});
    Play(1);
    taps.clear();
    Tap({300 + 63, 163});
    EXPECT_EQ(taps, "lone ");
}

TEST_F(InterfaceTest, AStripThatIsReadKeepsItsGroundFromAGrowingNeighbour) {
    auto hit = [](const Node& node) {
        SettleHitAreas();
        return node.ToCanvasTransform().Bounds(node.HitArea());
    };
    Show(Catcher("ground", {}));
    // A ticker, clipped as a list is, 8 units under a small button; and a band that is only drawn.
    Show(Panel({}).Size(1920, 50).Clipped().Readable().At(0, 100));
    Show(Panel({}).Size(1920, 50).At(0, -300));
    Button& overTicker = Show(Tappable("over-ticker", {}).Size(96).At(-300, 100 + 25 + 8 + 48));
    Button& overBand = Show(Tappable("over-band", {}).Size(96).At(-300, -300 + 25 + 8 + 48));
    // The button takes the gap down to the ticker and the rest of a fingertip upward, but over the band it reaches
    // as far as on open ground.
    EXPECT_EQ(hit(overTicker), (Rect{{-364, 125}, {-236, 253}}));
    EXPECT_EQ(hit(overBand), Rect::Around({-300, -300 + 25 + 8 + 48}, {128, 128}));
}

TEST_F(InterfaceTest, AControlBesideAListReachesAsFarAsWhatShowsOfAnItemScrolledUnderIt) {
    std::string taps;
    auto row = [&](int index) {
        return Tappable("row", [&taps, index] { taps += std::to_string(index) + ' '; }).Height(128);
    };
    ScrollView& list = Show(Scroll("list", Axis::Vertical, Column({}, Each(8, row))).Size(400));
    Button& above = Show(Tappable("above", [&] { taps += "above "; }).Size(96).At(0, 200 + 6 + 48));
    // The first row is half scrolled out, under the button; what is left of it shows just below. It lacks nothing,
    // so the button may take the whole gap down to the list's edge, but no further.
    list.SetOffset(64);
    Play(1);
    Tap({0, 198});
    Tap({0, 202});
    Tap({0, 210});
    EXPECT_EQ(taps, "0 above above ");
    EXPECT_EQ(above.ToCanvasTransform().Bounds(above.HitArea()), (Rect{{-64, 200}, {64, 328}}));
}

TEST_F(InterfaceTest, SlidersClampRoundToEvenAndReportOnlyRealChanges) {
    std::vector<float> reports;
    Slider& slider = Show(New<Slider>(SliderRange{.max = 10, .whole = true}).Size(1000, 100));
    slider.onChanged.Bind([&](float value) { reports.push_back(value); });
    Tap({200, 0});
    slider.SetUsable(false);
    Tap({-200, 0});
    slider.Hide();
    for (const float value : {2.5f, 2.2f, 3.5f, 99.0f}) slider.SetValue(value);
    slider.SetMax(6);
    slider.SetValueSilently(1);
    slider.SetMin(3);
    EXPECT_THAT(reports, ElementsAre(7, 2, 4, 10, 6, 3));
}

TEST_F(InterfaceTest, OneToggleOfAGroupIsOn) {
    std::string changes;
    const auto group = std::make_shared<ToggleGroup>();
    auto toggle = [&](char name, float x) -> Toggle& {
        auto note = [&, name](bool on) { changes += {name, on ? '+' : '-'}; };
        return Show(Switchable({name}, group, note).Size(100).At(x, 0));
    };
    Toggle& first = toggle('a', -100);
    toggle('b', 100);
    for (const float x : {-100.0f, -100.0f, 100.0f}) Tap({x, 0});
    first.SetOnSilently(true);
    first.SetOn(false);
    EXPECT_EQ(changes, "a+a-b+a-");
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersUpToItsLimit) {
    TextField& field = Show(New<TextField>(TextStyle{}, 4).Size(600, 100));
    input.Type("ignored");
    Tap({});
    input.Type("Ё🚲z");
    input.PressKey(Key::Left);
    input.PressKey(Key::Backspace);
    input.Type("\nabc");
    EXPECT_EQ(field.GetText(), "Ёabz");
    field.Hide();
    input.DropHiddenControls();
    EXPECT_FALSE(input.IsTyping());
}

TEST_F(InterfaceTest, ADragScrollsAListInsteadOfTappingAndCoastsToItsEnd) {
    int taps = 0;
    auto row = [&](int) { return Tappable("row", [&] { ++taps; }).Height(100); };
    ScrollView& list = Show(Scroll("list", Axis::Vertical, Column({}, Each(8, row))).Size(400));
    Drag({0, -150}, {0, 50});
    EXPECT_EQ(taps, 0);
    Play(120);
    EXPECT_EQ(list.Offset(), 400);
    input.Wheel(1);
    EXPECT_LT(list.Offset(), 400);
    Tap({0, 250});
    Tap({0, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(InterfaceTest, APagedListAnnouncesEveryPageBeforeSettingTheSharedIndex) {
    ResetGlobals();
    std::vector<std::pair<int, int>> heard;
    auto& list = Show(Pager("pages", {.hardSnap = true}, Each(3, [](int) { return Stack(); })).Size(600));
    list.onPageSelected.Bind([&](int page) { heard.emplace_back(page, *PagedScrollList::index); });
    Drag({100, 0}, {0, 0});
    list.GoToPanel(1);
    list.Hide();
    list.NextPage();
    list.NextPage();
    list.Show();
    Play(60);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, 0), std::pair(1, 1), std::pair(2, 1)));
    EXPECT_EQ(list.PageAt(2).ToCanvas(), Vec2{});
}

TEST_F(InterfaceTest, ACaptureShowsClipsFillsOpacityAndBrightness) {
    OffscreenDisplay display({192, 108});
    Renderer renderer(display);
    Show(Panel({.color = color::black}).Fill());
    Show(Stack(Panel({.color = Rgb(0xFF0000)}).Size(800)).Size(400).Clipped().Faded(0.5f));
    Show(Panel({.color = Rgb(0x00FF00)}).Size(400).At(600, 300)).SetFill(0.5f);
    Show(Picture("icons/app", {.sweep = Sweep::Clockwise}).Size(600).At(-600, 0)).SetFill(0.25f);

    const Bitmap shot = DecodePng(EncodePng(renderer.Capture(scene, 1, {}))).value();
    EXPECT_NEAR(shot.At(96, 54)[0], 128, 2);
    EXPECT_EQ(shot.At(96, 80)[0], 0);
    EXPECT_EQ(shot.At(146, 24)[1], 255);
    EXPECT_EQ(shot.At(166, 24)[1], 0);
    EXPECT_GT(shot.At(50, 40)[1], 150);
    EXPECT_EQ(shot.At(50, 68)[1], 0);
    for (const float brightness : {0.5f, 1.5f}) {
        const Bitmap middle = renderer.Capture(scene, brightness, Rect::Around({}, {100, 100}));
        EXPECT_EQ(middle.width, 10);
        EXPECT_NEAR(middle.At(5, 5)[0], 128 * brightness, 3);
    }
}

/// The largest difference of any channel between the two, in the columns from `left` to before `right`.
int Difference(const Bitmap& one, const Bitmap& other, int left, int right) {
    int largest = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(one.At(x, y)[channel] - other.At(x, y)[channel]));
        }
    }
    return largest;
}

TEST_F(InterfaceTest, APictureFillsOnlyWhatCanBeSeenOfItAndLooksTheSame) {
    // The puff has a transparent border, which its texture leaves out when it is small enough for the atlas. Drawn
    // whole as a photograph, it is the reference.
    constexpr int side = 200;
    OffscreenDisplay display({1920, 1080});
    Renderer renderer(display);
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    auto fill = [&] { return FilledPixels(renderer.Compose(scene, 1, Pictures::Complete)) - 1920 * 1080; };
    Image& reference = Show(Picture().Size(side));
    reference.SetPhoto(RasteriseSvg(ReadFile(Art::Named("expansion/puff").File()).value(), side, 4096));
    EXPECT_EQ(fill(), side * side);
    const Bitmap expected = renderer.Capture(scene, 1, {});
    reference.Hide();

    struct Case {
        ImageStyle style;
        float fill;
        int left, right;  ///< The columns where the part drawn is the whole picture.
    };
    for (const Case& drawn :
        {Case{{}, 1, 0, 1920}, Case{{}, 0.5f, 0, 958}, Case{{.sweep = Sweep::Clockwise}, 0.625f, 962, 1920}}) {
        Image& picture = Show(Picture("expansion/puff", drawn.style).Size(side));
        picture.SetFill(drawn.fill);
        EXPECT_LT(fill(), drawn.fill * side * side - 10 * side) << drawn.fill;
        EXPECT_LE(Difference(renderer.Capture(scene, 1, {}), expected, drawn.left, drawn.right), 1) << drawn.fill;
        picture.Destroy();
    }

    // Turned, and drawn from a texture half as large again as it is, it fades out at its edges as before.
    reference.Show();
    for (const float turn : {17.0f, 30.0f}) {
        reference.SetRotation(turn);
        reference.SetSize({side * 0.675f, side * 0.675f});
        scene.Layout();
        const Bitmap turned = renderer.Capture(scene, 1, {});
        reference.Hide();
        Image& picture = Show(Picture("expansion/puff").Size(side * 0.675f));
        picture.SetRotation(turn);
        EXPECT_LE(Difference(renderer.Capture(scene, 1, {}), turned, 0, 1920), 2) << turn;
        picture.Destroy();
        reference.Show();
    }
    reference.Hide();

    // At its own size, a picture cut in nine is the picture.
    Image& plain = Show(Picture("expansion/puff"));
    const Bitmap unsliced = renderer.Capture(scene, 1, {});
    plain.Destroy();
    Show(Picture("expansion/puff", {.slice = 40}));
    EXPECT_LT(fill(), 128 * 128 - 8 * 128);
    EXPECT_LE(Difference(renderer.Capture(scene, 1, {}), unsliced, 0, 1920), 1);
}

TEST_F(InterfaceTest, WhatAPictureWithWindowsHidesIsLeftOutWhenTheWindowsShowOnlyAnOpaqueCover) {
    // The stall's windows fill the upper two thirds of it; the view through them is drawn over the backdrop.
    OffscreenDisplay display({1280, 720});
    Renderer renderer(display);
    Image& backdrop = Show(Backdrop("hub/backdrop"));
    Node& view = Show(Panel({.color = Rgb(0x80C0FF)}).Size(1920, 760).At(0, 160));
    Show(Picture("scenery/stall", {.fit = Fit::Cover}).Fill());
    auto windows = [&] { return FilledPixels(renderer.Compose(scene, 1, Pictures::Complete)) / (1280 * 720); };
    auto backdropShows = [&] {
        const Bitmap with = renderer.Capture(scene, 1, {});
        backdrop.Hide();
        const Bitmap without = renderer.Capture(scene, 1, {});
        backdrop.Show();
        return with.pixels != without.pixels;
    };
    EXPECT_LT(windows(), 1.8);
    EXPECT_FALSE(backdropShows());

    view.SetSize({1920, 500});
    view.SetPosition({0, 290});
    scene.Layout();
    EXPECT_GT(windows(), 2.2);
    EXPECT_TRUE(backdropShows());
}

TEST_F(InterfaceTest, ABarAcrossTheWindowCutsOffTheSeeThroughLayersBeneathIt) {
    // At 1280x720 a unit is two thirds of a pixel: the bars are 72 pixels thick.
    OffscreenDisplay display({1280, 720});
    Renderer renderer(display);
    Show(Panel({.color = Rgb(0x203040)}).Fill());
    Node& haze = Show(Panel({.color = color::white.WithAlpha(0.5f)}).Fill());
    auto windows = [&] { return FilledPixels(renderer.Compose(scene, 1, Pictures::Complete)) / (1280 * 720); };
    const Bitmap unbarred = renderer.Capture(scene, 1, {});
    struct Case {
        const char* what;
        Vec2 size, at;
        double hazeLeft;  ///< The share of the see-through layer still drawn.
    };
    for (const Case& bar :
        {Case{"across the top", {1920, 108}, {0, 486}, 0.9}, Case{"down the left", {192, 1080}, {-864, 0}, 0.9},
            Case{"through the middle", {1920, 108}, {0, 0}, 1}, Case{"short of an edge", {1900, 108}, {0, 486}, 1}}) {
        Node& node = Show(Panel({.color = Rgb(0x102030)}).Size(bar.size).At(bar.at.x, bar.at.y));
        EXPECT_NEAR(windows(), 1 + bar.hazeLeft + bar.size.x * bar.size.y / (1920 * 1080), 0.001) << bar.what;
        // Beside the bar, every pixel is as it was without it.
        const Bitmap barred = renderer.Capture(scene, 1, {});
        int beside = 0, differ = 0;
        for (int y = 0; y < 720; y += 3) {
            for (int x = 0; x < 1280; x += 3) {
                const Vec2 canvas{static_cast<float>(x) * 1.5f - 960, 540 - static_cast<float>(y) * 1.5f};
                if (Rect::Around(bar.at, bar.size).Grown(2).Contains(canvas)) continue;
                ++beside;
                differ += std::memcmp(barred.At(x, y), unbarred.At(x, y), 3) != 0 ? 1 : 0;
            }
        }
        EXPECT_GT(beside, 80000) << bar.what;
        EXPECT_EQ(differ, 0) << bar.what;
        node.Destroy();
    }
    // A bar of another colour cuts as well; one turned a little, whose rectangle is not what it paints, does not.
    struct Drawn {
        const char* what;
        Color color;
        float rotation;
        double hazeLeft;
    };
    for (const Drawn& bar : {Drawn{"tinted", Rgb(0xc04020), 0, 0.9}, Drawn{"turned", Rgb(0x102030), 0.5f, 1}}) {
        Node& node = Show(Panel({.color = bar.color}).Size(1920, 108).At(0, 486));
        node.SetRotation(bar.rotation);
        const double withHaze = windows();
        haze.Hide();
        EXPECT_NEAR(withHaze - windows(), bar.hazeLeft, 0.001) << bar.what;
        haze.Show();
        node.Destroy();
    }
}

}  // namespace
}  // namespace wm
