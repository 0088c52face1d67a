#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace wm {
namespace {

constexpr float pageWidth = 600, gap = 24;

/// Whatever a finger or the wheel does to a paged list, it comes to rest on a page.
class PagerSettlesTest : public testing::Test {
protected:
    PagerSettlesTest() {
        scene.Open();
        scene.Layout();
    }

    void Play(int frames) {
        for (; frames > 0; --frames) scene.Step(1.0f / 60);
    }

    /// Presses and moves over some frames, and does not let go.
    void Hold(Vec2 from, Vec2 to) {
        input.Press(from);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) input.Move(Lerp(from, to, share)), Play(1);
    }

    void ExpectOnAPage(const char* after) {
        Play(120);
        EXPECT_EQ(pages.Offset(), static_cast<float>(pages.Page()) * (pageWidth + gap)) << after;
        EXPECT_EQ(pages.PageAt(pages.Page()).ToCanvas(), Vec2{}) << after;
    }

    Services services{{.simulated = true}};
    Scene scene;
    Input input;
    PagedScrollList& pages = scene.Root().Add(
        Pager("pages", {.gap = gap, .hardSnap = true}, Each(4, [](int) { return Stack(); })).Size(pageWidth, 300));
};

TEST_F(PagerSettlesTest, AfterADragATapDuringTheSnapAWheelAndTheOpeningScale) {
    Hold({100, 0}, {-140, 0});
    input.Release({-140, 0});
    Play(3);
    input.Press({0, 0});
    input.Release({0, 0});
    ExpectOnAPage("a tap during the snap");

    pages.NextPage();
    Play(2);
    input.Wheel(-1);
    Play(2);
    input.Wheel(-0.2f);
    ExpectOnAPage("the wheel during the snap");

    pages.SetScale(0.3f);
    input.Press({100, 0});
    for (int step = 1; step <= 6; ++step) {
        input.Move({100.0f - 10 * static_cast<float>(step), 0});
        pages.SetScale(0.3f + 0.12f * static_cast<float>(step));
        Play(1);
    }
    input.Release({40, 0});
    pages.SetScale(1);
    ExpectOnAPage("a drag during the opening scale");
}

TEST_F(PagerSettlesTest, WhenADragIsLetGoWithoutItsRelease) {
    // The window lets go of a press whose release goes elsewhere, as when it loses the focus during a drag: the page
    // held by it must not stay where the finger left it.
    Hold({100, 0}, {20, 0});
    input.Cancel();
    ExpectOnAPage("the press let go");
    const int page = pages.Page();

    // The release that comes after all, and the moves before it, turn no page.
    input.Move({-300, 0});
    input.Release({-300, 0});
    ExpectOnAPage("the late release");
    EXPECT_EQ(pages.Page(), page);
}

}  // namespace
}  // namespace wm
