/*
 * Shows the current option on a button and, when tapped, mounts a list of the options on the
 * overlay layer. SetValueSilently is the one place that changes the value and redraws the caption;
 * SetValue goes through it and then tells the listeners. A tapped row closes the list before it
 * sets the value, and the list goes by itself once its button is gone or hidden.
 */
#include "kit/DropDown.h"

#include <algorithm>

#include "kit/Kit.h"
#include "platform/scene/Scene.h"

namespace wm {
namespace {

constexpr int longestColumn = 5;

}  // namespace

// The panel is built first because it fills `caption_`, into which SetValueSilently then writes.
DropDown::DropDown(std::vector<Words> options) : options_(std::move(options)) {
    Add(Panel({.radius = theme::insetRadius, .border = 4, .borderColor = theme::tan},
        Row({.gap = theme::smallGap, .padding = {theme::gap, 0, 15, 0}}, Stack().Grow().Into(caption_),
            kit::IconTile("icons/down", theme::blue))
            .Fill())
            .Fill());
    SetValueSilently(0);
}

void DropDown::SetValueSilently(int value) {
    if (options_.empty()) return;
    // Values out of range are pulled in: 7 with three options becomes 2.
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    caption_->DestroyChildren();
    caption_->Add(Text(options_[value_], text::value.Sized(34).Left()).Fill());
}

void DropDown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    // Compares the clamped value, so asking for 7 a second time reports nothing.
    if (value_ != before) onChanged(value_);
}

View DropDown::OptionRow(int index) {
    auto choose = [self = Ref<DropDown>(this), index] {
        self->list_->Destroy();
        self->SetValue(index);
    };
    const bool isChosen = index == value_;
    return Tappable(std::to_string(index), choose,
        Panel({.color = isChosen ? theme::volt.light : color::white, .radius = theme::insetRadius},
            Text(options_[index], text::value.Sized(34).In(isChosen ? theme::cocoa : theme::ink)))
            .Fill()
            .Padding({theme::gap, 0}));
}

void DropDown::Tapped() {
    const int count = static_cast<int>(options_.size());
    // Rounds up: 5 options take one column, 11 take (11 + 4) / 5 = 3. No options give 0, which
    // `std::max` below raises to 1.
    const int columns = (count + longestColumn - 1) / longestColumn;
    constexpr float gap = 9;
    View sheet = kit::Sheet(Grid({.columns = std::max(columns, 1), .gap = gap, .rowHeight = theme::touch - gap},
                                Each(options_.size(), [this](int index) { return OptionRow(index); })),
        18);
    const Rect button = CanvasRect();
    Vec2 size = sheet->Measure(Placement::unbounded);
    size.x = std::max(size.x, button.Width());
    // How far the list's centre may lie from the middle of the canvas with a gap left at the
    // edges.
    const Vec2 reach = (Scene::Current().CanvasSize() - size) / 2 - Vec2{theme::gap, theme::gap};
    // Hangs the list 6 below the button, and pushes it back inwards when the button is near an
    // edge.
    const Vec2 at{Clamp(button.Centre().x, -reach.x, reach.x), Clamp(button.min.y - 6 - size.y / 2, -reach.y, reach.y)};

    // The list lies in another layer, and must not outstay its button.
    auto followButton = [self = Ref<DropDown>(this)](Node& list, float) {
        if (!self || !self->IsShown()) list.Destroy();
    };
    list_ = &Mount(Layer::Overlay,
        Screen("options", kit::Scrim(0.3f), Catcher("dismiss", [this] { list_->Destroy(); }),
            sheet.Size(size).At(at.x, at.y))
            .Animated(followButton));
}

ViewOf<DropDown> kit::DropDown(std::string name, std::vector<Words> options, std::function<void(int)> onChanged) {
    auto dropDown = New<wm::DropDown>(std::move(options)).Named(std::move(name)).Height(theme::smallControl);
    dropDown->onChanged.Bind(std::move(onChanged));
    return dropDown;
}

}  // namespace wm
