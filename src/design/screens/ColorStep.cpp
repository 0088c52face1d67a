/*
 * Builds the painting step: a tab for each painted part, and for each tab a panel with a mixer and
 * a row of ready-mixed pots. Both work on the panel's one ColorPicker: a pot sets its colour, and
 * the swatch, the hex text and the pots' tick marks read it back. ColorToggleManager collects the
 * tabs and panels, and each part's ColorPanel is given the bike.
 */
#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "design/bike/BikeView.h"
#include "design/colors/ColorPanel.h"
#include "design/colors/ColorToggleManager.h"
#include "design/screens/StepLayout.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/ColorPicker.h"

namespace wm::workshop {
namespace {

struct PaintTab {
    const char* name;
    const char* picture;
    const char* captionKey;
};
// Read by the number of a Painted value, so the rows must keep the order of that enum. The names
// also become screen names, such as "frame-paint".
constexpr PaintTab paintTabs[paintCount] = {
    {"frame", "design/tab-frame", "Design_Frame"},
    {"battery", "design/battery-0", "Design_Battery"},
    {"engine", "design/engine-1", "Design_Engine"},
    {"sticker", "design/tab-sticker", "Design_Sticker"},
    {"logo", "design/tab-logo", "Design_Logo"},
};

constexpr Color readyMixed[] = {Rgb(0xFF5A66), Rgb(0xFF8A3C), Rgb(0xFFC933), Rgb(0xA8E04A), Rgb(0x2FD0B0),
    Rgb(0x4FB0FF), Rgb(0x9A7BFF), Rgb(0xFF6FB5), Rgb(0x454C68), color::white};

View PaintPot(int index, ColorPicker& picker) {
    const Color paint = readyMixed[index];
    auto dip = [&picker, paint] {
        SoundManager::PlaySound(Sound::PinOn);
        picker.SetCurrentColor(paint);
    };
    auto lift = [&picker, paint](Button& pot, float) {
        // The pot follows the picker's colour rather than its own click, so it loses its tick when
        // the slider moves the colour away. The comparison is exact, and SetSelected is called
        // only when the state changes.
        if (const bool isUsed = picker.CurrentColor() == paint; isUsed != pot.IsSelected()) pot.SetSelected(isUsed);
    };
    return Tappable(fmt::format("pot-{}", index), dip, kit::Glow(paint, {220, 220}).Floating().WhenSelected(),
        Picture("design/pot").Fill(), Picture("design/pot-paint", {.tint = paint}).Fill(),
        kit::TickMark().WhenSelected())
        .Height(170)
        .Grow()
        .Animated(lift);
}

View Mixer(const PaintTab& tab, ViewOf<ColorPicker> picker) {
    // Taken before the picker is moved into the column at the end; the swatch and the text go on
    // reading through this pointer.
    ColorPicker* source = picker.Get();
    auto follow = [source](Box& swatch, float) { swatch.SetColor(source->CurrentColor()); };
    return kit::Glass(
        Column({.gap = theme::smallGap, .justify = Align::Stretch},
            Row({.gap = theme::smallGap}, Picture("icons/palette").Size(60),
                Text(Phrase(tab.captionKey), text::headingOnDark.Left().Lines(1)).Grow()),
            Row({.gap = theme::gap},
                Panel({.radius = theme::insetRadius, .lip = 8, .lipColor = theme::grey.lip, .gloss = true})
                    .Height(60)
                    .Grow()
                    .Animated(follow),
                LiveText([source] { return "#" + ToHex(source->CurrentColor()); },
                    text::captionOnDark.Set(Font::JetBrainsMono).Sized(32))
                    .Width(150)),
            std::move(picker)))
        .Size(rightWidth, 576)
        .Anchor(anchor::top);
}

View PaintPanel(Painted part, BikeView& bike) {
    const PaintTab& tab = paintTabs[static_cast<int>(part)];
    ColorPanel& panel = ColorPanel::Of(part);
    panel.renderer = &bike;
    auto picker = PickColor("mixer").Into(panel.picker);
    // The pots must be made while this function still holds the picker, as the next statement
    // moves it into the mixer.
    View pots = Row({.gap = 6, .padding = {theme::gap, 0}},
        Each(std::size(readyMixed), [&](int index) { return PaintPot(index, *picker.Get()); }));
    // One screen holds the mixer on the right and the pots in the tray, so showing or hiding it
    // switches both together.
    return Screen(fmt::format("{}-paint", tab.name), AtRight(Mixer(tab, std::move(picker))), InTray(std::move(pots)))
        .Hidden();
}

/// Sweeps along the hue slider.
View SlidingHand() {
    // The picture sways inside a stack that is anchored in its place, which keeps the movement
    // apart from the position.
    View hand =
        Stack(Picture("icons/hand").Size(120).Animated(kit::Bob{120, 2, {1, 0}})).Anchor(anchor::top, {0, -300});
    return AtRight(hand.Hidden().Into(The<Dialogues>().colorHandSlide));
}

}  // namespace

View ColorStep(BikeView& bike) {
    auto& workshop = The<OpenCloseNewBikePanel>();
    auto& tabs = The<ColorToggleManager>();
    auto tileOf = [&](int part) {
        const PaintTab& tab = paintTabs[part];
        return TabTile(tab.name, tab.picture, tab.captionKey, [&tabs, part] {
            tabs.Select(static_cast<Painted>(part));
        }).Into(tabs.toggleBtns);
    };
    // Each panel starts hidden and has a picker of its own, so the parts keep separate colours.
    auto panelOf = [&](int part) { return PaintPanel(static_cast<Painted>(part), bike).Into(tabs.colorsPanels); };

    // The sliding hand comes after the paint panels in the stack, so that one hand serves
    // whichever panel is open.
    return StepScreen("colors", Step::Colors,
        {.back = kit::BackButton([&] { workshop.ColorPickerToFrameType(); }).Into(workshop.colorBack_Btn),
            .left = TabGrid(Each(paintCount, tileOf)),
            .tray = Stack(Each(paintCount, panelOf), SlidingHand()).Fill(),
            .next = NextButton([&] { workshop.ColorPickerToNewBike(); })})
        .Carry(tabs);
}

}  // namespace wm::workshop
