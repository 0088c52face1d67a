/*
 * Builds the tappable controls of the kit from a few shared parts. Face, Caption, Icon and Disc
 * attach a styling callback that repaints the part from the ControlState, so the builders mostly
 * choose sizes, colours and content. A ramp supplies the light, base and lip colours of a face,
 * and the grey ramp stands for a locked control. Tabs and Tile are toggles, which also show the
 * selected state.
 */
#include "kit/Buttons.h"

#include "kit/Panels.h"
#include "kit/Widgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace wm::kit {
namespace {

// The raised edge under a face, in layout units; content is padded by the same amount so that it
// sits above the edge.
constexpr float lip = 12;
constexpr float pressedLip = 6;
constexpr Color lockedInk = Rgb(0x5F6380);
constexpr float waitingGrey = 0.5f;

// Only the grey ramp loses gloss and shadow; a ramp mixed half way to grey still counts as lit.
BoxStyle FaceStyle(const Ramp& ramp, float radius) {
    const bool isLit = ramp != theme::grey;
    return {.color = ramp.light,
        .bottom = Mix(ramp.base, ramp.lip, 0.06f),
        .radius = radius,
        .lip = lip,
        .lipColor = ramp.lip,
        .gloss = isLit,
        .shadow = isLit};
}

void Ink(Label& label, const Ramp& ramp) {
    TextStyle style = label.Style().In(color::white).Shadowed(ramp.lip);
    if (ramp == theme::volt) style = style.In(theme::cocoa).Shadowed(Rgb(0xFFE58F));
    if (ramp == theme::frost) style = style.In(theme::ink).Shadowed(color::clear);
    if (ramp == theme::grey) style = style.In(lockedInk).Shadowed(color::clear);
    // Compares only the colour, to skip needless restyling; Caption therefore starts its label
    // with a clear colour, so the first call always takes effect.
    if (style.color != label.Style().color) label.SetStyle(style);
}

/// Grey while locked; half way to grey if the control only waits for a moment, as the menu does during its opening.
Ramp RampIn(const Ramp& ramp, ControlState state, bool waits) {
    if (state.usable) return ramp;
    if (!waits) return theme::grey;
    const auto toGrey = [](Color colour, Color grey) { return Mix(colour, grey, waitingGrey); };
    return {
        toGrey(ramp.light, theme::grey.light), toGrey(ramp.base, theme::grey.base), toGrey(ramp.lip, theme::grey.lip)};
}

View Icon(std::string_view icon, float side, bool waits = false) {
    // An empty name gives an empty view, so callers can pass a style without an icon.
    if (icon.empty()) return {};
    return Picture(icon).Size(side).Styled(
        [waits](Node& picture, ControlState state) { picture.SetOpacity(state.usable || waits ? 1 : 0.6f); });
}

View Face(const Ramp& ramp, View content, float radius, bool waits) {
    return Panel(FaceStyle(ramp, radius), Filling(std::move(content)))
        .Fill()
        .Padding({0, 0, 0, lip})
        .Styled([ramp, radius, waits](Box& face, ControlState state) {
            // Builds the whole style anew, so nothing from the earlier state lingers. FaceStyle
            // always sets the full lip of 12, so the line for the pressed lip of 6 has to follow
            // it.
            face.Style() = FaceStyle(RampIn(ramp, state, waits), radius);
            face.Style().lip = state.pressed ? pressedLip : lip;
        });
}

// A waiting caption keeps the ink of its ramp while the face pales, so the text does not change
// when the wait ends.
ViewOf<Label> Caption(const Words& caption, const Ramp& ramp, float size, bool waits) {
    return Text(caption, {.size = size, .font = Font::Black, .color = color::clear, .maxLines = 2})
        .Do([&](Label& label) { Ink(label, ramp); })
        .Styled([ramp, waits](
                    Label& label, ControlState state) { Ink(label, state.usable || waits ? ramp : theme::grey); });
}

// The width is smaller by the lip so that the visible disc is round. With side 110 the box is 102
// by 110; padding of 5 leaves 92 by 100, and the lip of 8 leaves 92 by 92.
View Disc(std::string_view icon, const Ramp& ramp, float side) {
    constexpr float depth = 8;
    auto paint = [ramp](Box& disc, ControlState state) {
        const Ramp& now = state.usable ? ramp : theme::grey;
        disc.Style() = {
            .color = now.light, .bottom = now.base, .radius = theme::pill, .lip = depth, .lipColor = now.lip};
    };
    return Panel({.radius = theme::pill, .shadow = true},
        Panel({}, Picture("icons/gleam").Fill(), Icon(icon, side * 0.68f))
            .Fill()
            .Padding({0, 0, 0, depth})
            .Styled(paint))
        .Size(side - depth, side)
        .Padding(side / 22);
}

}  // namespace

View ButtonFace(const Ramp& ramp, View content, float radius) { return Face(ramp, std::move(content), radius, false); }

ViewOf<Label> ButtonText(const Words& caption, const Ramp& ramp, float size) {
    return Caption(caption, ramp, size, false);
}

// The waits flag goes to icon, caption and face alike, or one part would look locked while the
// others wait.
ViewOf<Button> TextButton(std::string name, const Words& caption, Action onTap, const ButtonStyle& style) {
    View content = Row({.gap = theme::smallGap, .padding = {theme::radius, 3}, .justify = Align::Centre},
        Icon(style.icon, style.height * 0.56f, style.waits), Caption(caption, style.ramp, style.textSize, style.waits));
    return Tappable(std::move(name), std::move(onTap), Face(style.ramp, std::move(content), theme::radius, style.waits))
        .Height(style.height);
}

ViewOf<Button> PrimaryButton(std::string name, const Words& caption, Action onTap) {
    return TextButton(std::move(name), caption, std::move(onTap));
}

ViewOf<Button> SecondaryButton(std::string name, const Words& caption, Action onTap) {
    return TextButton(std::move(name), caption, std::move(onTap), {.ramp = theme::blue});
}

ViewOf<Button> DangerButton(std::string name, const Words& caption, Action onTap) {
    return TextButton(std::move(name), caption, std::move(onTap), {.ramp = theme::coral});
}

// The icon and the corner radius scale with the side: 100 gives an icon of 64 and a radius of 28.
ViewOf<Button> IconButton(std::string name, std::string_view icon, const Ramp& ramp, Action onTap, float side) {
    return Tappable(std::move(name), std::move(onTap), ButtonFace(ramp, Icon(icon, side * 0.64f), side * 0.28f))
        .Size(side);
}

ViewOf<Button> RoundButton(std::string name, std::string_view icon, const Ramp& ramp, Action onTap, float side) {
    return Tappable(std::move(name), std::move(onTap), Disc(icon, ramp, side)).Size(side);
}

// The disc takes 135 of the 168 in height and leaves 33, less than the caption strip's 42, so
// these sizes and the offset of 9 must be changed together.
ViewOf<Button> HubButton(
    std::string name, std::string_view icon, const Ramp& ramp, const Words& caption, Action onTap) {
    return Tappable(std::move(name), std::move(onTap), Disc(icon, ramp, 135).Anchor(anchor::top),
        Panel({.color = theme::ink, .radius = 21}, Text(caption, text::bodyOnDark.Sized(27).Lines(1)))
            .Padding({15, 0})
            .Height(42)
            .Anchor(anchor::bottom, {0, 9})
            .Margin({-24, 0}))
        .Size(190, 168);
}

ViewOf<Button> CloseButton(Action onTap) { return IconButton("close", "icons/close", theme::coral, std::move(onTap)); }

ViewOf<Button> BackButton(Action onTap) { return IconButton("back", "icons/back", theme::steel, std::move(onTap)); }

ViewOf<Button> ChoiceCard(std::string name, Action onTap, View content) {
    // The ring floats 6 outside the card, and its radius grows by the same 6, so the corners run
    // parallel.
    const BoxStyle ring{
        .color = color::clear, .radius = theme::radius + 6, .border = 8, .borderColor = theme::volt.base};
    return Tappable(std::move(name), std::move(onTap), Card(std::move(content), theme::smallGap).Fill(),
        Panel(ring).Fill().Floating().Margin(-6).WhenSelected(), TickMark().WhenSelected(),
        Panel({.color = theme::slate.WithAlpha(0.72f), .radius = theme::radius}, LockMark())
            .Fill()
            .Floating()
            .WhenLocked());
}

ViewOf<Toggle> Tile(std::string name, const std::shared_ptr<ToggleGroup>& group, View picture, const Words& caption,
    std::function<void(bool)> onChanged) {
    // Selection wins over locking: a tile that is both selected and locked keeps the volt colours.
    auto rampOf = [](ControlState state) {
        return state.selected ? theme::volt : state.usable ? theme::frost : theme::grey;
    };
    View words = Text(caption, text::body.Sized(28).Lines(2)).Styled([rampOf](Label& label, ControlState state) {
        Ink(label, rampOf(state));
    });
    return Switchable(std::move(name), group, std::move(onChanged),
        Panel({},
            Column({.gap = 3}, Stack(std::move(picture)).Grow(), caption.IsEmpty() ? View() : std::move(words)).Fill())
            .Fill()
            .Padding({6, 9, 6, lip + 6})
            .Styled(
                [rampOf](Box& face, ControlState state) { face.Style() = FaceStyle(rampOf(state), theme::radius); }));
}

View Tabs(std::string name, const std::vector<Tab>& tabs, const TabsStyle& style) {
    // Each bar gets a group of its own, so that tabs in one bar do not affect those in another.
    const auto group = std::make_shared<ToggleGroup>();
    auto ink = [style](Label& label, ControlState state) {
        const Color waiting = style.onDark ? theme::mist : theme::slate;
        state.selected
            ? Ink(label, style.ramp)
            : label.SetStyle(label.Style().In(waiting.WithAlpha(state.usable ? 1 : 0.45f)).Shadowed(color::clear));
    };
    // Borrows tabs and style by reference and so must finish within this call; the select and ink
    // callbacks, which outlive it, hold copies.
    auto tabAt = [&](int index) {
        const Tab& tab = tabs[index];
        auto select = [onSelected = tab.onSelected](bool on) {
            // Switching off is ignored, so leaving a tab runs nothing; a tab without a handler is
            // allowed.
            if (on && onSelected) onSelected();
        };
        BoxStyle face = FaceStyle(style.ramp, 27);
        face.lip = 8;
        return Switchable(tab.name, group, select, Panel(face).Fill().Margin(6).WhenSelected(),
            Row({.gap = 9, .padding = {15, 6, 15, 12}, .justify = Align::Centre},
                tab.icon.empty() ? View() : IconTile(tab.icon, style.ramp, 54),
                tab.caption.IsEmpty() ? View() : Text(tab.caption, text::heading.Sized(32).Lines(2)).Styled(ink))
                .Fill())
            .Grow()
            .FillHeight()
            .Do([&](Toggle& toggle) { toggle.SetOnSilently(index == style.selected); })
            .Into(tab.toggle);
    };
    return Panel(
        {.color = style.onDark ? theme::night : theme::sand, .radius = 33}, Row({}, Each(tabs.size(), tabAt)).Fill())
        .Named(std::move(name))
        .Height(102);
}

}  // namespace wm::kit
