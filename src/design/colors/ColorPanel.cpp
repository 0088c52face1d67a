/*
 * Carries a picker's colour to one part of the bike and into the record. Each change runs Repaint,
 * which reads the picker, so the picker and not Color is the source.
 */
#include "design/colors/ColorPanel.h"

#include "core/record/SaveData.h"
#include "design/bike/BikeView.h"
#include "platform/ui/ColorPicker.h"

namespace wm {
namespace {

// In the order of Painted, which Repaint uses as the index.
constexpr NullableString SaveData::*storedColors[paintCount] = {&SaveData::frameColorIndex,
    &SaveData::batteryColorIndex, &SaveData::engineColorIndex, &SaveData::stickerColorIndex, &SaveData::fontColorIndex};

}  // namespace

ColorPanel& ColorPanel::Of(Painted part) {
    switch (part) {
        case Painted::Frame: return The<ColorPickerFrame>();
        case Painted::Battery: return The<ColorPickerBattery>();
        case Painted::Engine: return The<ColorPickerEngine>();
        case Painted::Sticker: return The<ColorPickerSticker>();
        default: return The<ColorPickerText>();
    }
}

ColorPanel::ColorPanel(Painted part) : Color(part == Painted::Sticker ? Rgb(0xFF0000) : color::white), part_(part) {}

void ColorPanel::Start() {
    picker->onChanged.Add([this](wm::Color) { Repaint(); });
    if (SetColorOnStart) picker->SetCurrentColor(Color);
    // Runs even without a starting colour, so the bike and the record take over whatever the
    // picker holds.
    Repaint();
}

void ColorPanel::SetColorAgain() {
    if (SetColorOnStart) picker->SetCurrentColor(color::white);
}

void ColorPanel::Repaint() {
    Color = picker->CurrentColor();
    renderer->SetPaint(part_, Color);
    Record().*storedColors[static_cast<int>(part_)] = ColorToHex(Color);
}

}  // namespace wm
