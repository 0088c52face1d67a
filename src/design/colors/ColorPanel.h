#pragma once

#include <string>

#include "design/bike/BikeLook.h"
#include "platform/scene/Component.h"
#include "platform/scene/Family.h"

namespace wm {

class BikeView;
class ColorPicker;

/// Binds a colour picker to one part of the bike and to that part's colour in the record.
class ColorPanel : public Component {
public:
    static ColorPanel& Of(Painted part);

    Field<BikeView> renderer{"renderer"};
    Field<ColorPicker> picker{"picker"};
    wm::Color Color;  ///< The last one reported; at first, the one to start with.
    bool SetColorOnStart = true;

    static std::string ColorToHex(wm::Color color) { return ToHex(color); }
    /// Back to white, for a new design.
    void SetColorAgain();
    /// Gives the part the picker's colour.
    void Repaint();

protected:
    explicit ColorPanel(Painted part);

private:
    void Start() override;

    Painted part_;
};

template <Painted part>
using ColorPanelOf = MemberOf<ColorPanel, part>;

using ColorPickerFrame = ColorPanelOf<Painted::Frame>;
using ColorPickerBattery = ColorPanelOf<Painted::Battery>;
using ColorPickerEngine = ColorPanelOf<Painted::Engine>;
using ColorPickerSticker = ColorPanelOf<Painted::Sticker>;
using ColorPickerText = ColorPanelOf<Painted::Logo>;

}  // namespace wm
