/*
 * Builds the grounds that screens stand on, from small cards to whole windows. Windows, sheets,
 * cards and bubbles go through Ground, which draws a box and keeps the content clear of its lip.
 * Modal puts a Window over a veil, while FullScreen puts its content over a backdrop. Window,
 * Sheet, Glass and FullScreen block taps from what lies below; Card, Well, Showcase and
 * SpeechBubble do not.
 */
#include "kit/Panels.h"

#include "kit/Buttons.h"
#include "kit/Motion.h"
#include "kit/Widgets.h"
#include "platform/draw/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace wm::kit {
namespace {

constexpr float headerHeight = 138;
constexpr float sheetLip = 12;
constexpr float cardLip = 9;
// Shared by windows, sheets and speech bubbles, so a change here shows in all three.
constexpr BoxStyle sheet{
    .color = theme::cream, .radius = theme::panelRadius, .lip = sheetLip, .lipColor = theme::tan, .shadow = true};

// The lip takes up the lower edge of the box, so its height is added to the bottom padding: a card
// with padding 24 and lip 9 leaves 33 below its content.
ViewOf<Box> Ground(const BoxStyle& style, View content, Insets padding) {
    padding.bottom += style.lip;
    return Panel(style, Filling(std::move(content))).Padding(padding);
}

/// Round above and straight below, with slanting bands of light.
View HeaderBand(const Ramp& ramp) {
    auto paint = [ramp](Painter& painter, const Rect& area) {
        const Color top = Mix(ramp.base, ramp.light, 0.55f);
        painter.FillRounded(area, theme::panelRadius, top, ramp.base);
        // Squares off the lower half, whose corners the rounded fill has cut. It starts from the
        // midpoint of that fill's gradient, so that no seam shows.
        painter.FillRect({area.min, area.At({1, 0.5f})}, Mix(top, ramp.base, 0.5f), ramp.base);
        painter.FillRect({area.min, {area.max.x, area.min.y + 9}}, ramp.lip);
        const Color light = color::white.WithAlpha(0.08f);
        for (const auto& [offset, width] : {std::pair(420.0f, 105.0f), {285.0f, 39.0f}}) {
            // Measured from the right edge, so the bands stay at that end whatever the window's
            // width. Each leans 66 to the right on its way up.
            const float x = area.max.x - offset, low = area.min.y + 9;
            painter.Quad({{x, low}, light}, {{x + width, low}, light}, {{x + width + 66, area.max.y}, light},
                {{x + 66, area.max.y}, light});
        }
    };
    return New<Drawing>(paint).Fill().Floating();
}

}  // namespace

View Window(const Words& title, WindowStyle style, View content) {
    View header = Row({.gap = theme::gap, .padding = {theme::largeGap, 0, 21, 9}}, HeaderBand(style.ramp),
        style.icon.empty() ? View() : Picture(style.icon).Size(96),
        Text(title, text::title.Left().Shadowed(style.ramp.lip)).Named("title").Grow(), std::move(style.headerExtra),
        style.onClose ? CloseButton(std::move(style.onClose)).Into(style.closeButton) : View());
    // The sides take 36 + 36 = 72. In height the header takes 138, this padding 27 + 30 and the
    // sheet's lip 12, which makes the 207 that WindowStyle speaks of; keep them in step.
    View body = Stack(Filling(std::move(content))).Padding({theme::largeGap, 27, theme::largeGap, 30}).Grow();
    return Ground(sheet, Column({}, header.Height(headerHeight), std::move(body)), 0)
        .Size(style.size)
        .BlockTaps()
        .Do([&](Node& window) {
            if (style.window) style.window(&window);
        });
}

View Modal(std::string name, const Words& title, WindowStyle style, View content) {
    View spring =
        Stack(Window(title, std::move(style), std::move(content))).Fill().Padding({0, theme::topBarHeight, 0, 0});
    // Scales the padded stack and not the screen, so the veil keeps its full size while the window
    // springs.
    spring->WhenShown([node = spring.Get()] {
        node->SetScale(0.86f);
        PopIn(*node, 0.25f);
    });
    return Screen(std::move(name), Scrim(), std::move(spring));
}

ViewOf<Veil> Scrim(float opacity) { return New<Veil>(theme::ink.WithAlpha(opacity)).Fill().Floating(); }

View FullScreen(std::string name, std::string_view backdrop, View content) {
    // The backdrop lies outside the padded stack, and so runs on behind the top bar.
    return Screen(std::move(name), Backdrop(backdrop),
        Stack(Filling(std::move(content))).Fill().Padding({0, theme::topBarHeight, 0, 0}))
        .BlockTaps();
}

ViewOf<Box> Sheet(View content, Insets padding) { return Ground(sheet, std::move(content), padding).BlockTaps(); }

ViewOf<Box> Card(View content, Insets padding) {
    return Ground({.radius = theme::radius, .lip = cardLip, .lipColor = Rgb(0xE0CBA4)}, std::move(content), padding);
}

ViewOf<Box> Glass(View content, Insets padding) {
    const BoxStyle glass{.color = Rgb(0x1D2759),
        .bottom = theme::ink,
        .radius = 36,
        .border = 3,
        .borderColor = theme::slate,
        .shadow = true};
    return Ground(glass, std::move(content), padding).BlockTaps();
}

ViewOf<Box> Well(View content, Color color, Insets padding) {
    return Ground({.color = color, .radius = theme::insetRadius}, std::move(content), padding);
}

ViewOf<Box> Showcase(const Ramp& ramp, View content) {
    auto light = [](Painter& painter, const Rect& area) { painter.Glow(area, color::white.WithAlpha(0.55f)); };
    return Panel({.color = ramp.light, .bottom = ramp.base, .radius = theme::insetRadius},
        New<Drawing>(light).Fill().Floating(), Filling(std::move(content)))
        .Padding(theme::smallGap);
}

View SpeechBubble(const Words& speaker, View content) {
    // The tail overlaps the bubble by 3, so that no gap shows between them. The name tag sits
    // astride the top edge.
    return Ground(sheet, std::move(content), {42, 42, 42, theme::gap})
        .With(Picture("icons/bubble-tail").Size(54).Floating().Pin(anchor::left, anchor::right, {3, 0}),
            speaker.IsEmpty() ? View() : Pill(speaker).Floating().Pin(anchor::topLeft, anchor::left, {42, 0}));
}

}  // namespace wm::kit
