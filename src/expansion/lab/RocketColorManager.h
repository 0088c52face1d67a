#pragma once

#include <array>
#include <string>
#include <string_view>

#include "expansion/rockets/RocketComponent.h"
#include "platform/scene/Color.h"

namespace wm {

class ColorPicker;

/// Paints one part of the lab's rocket with whatever the picker reports, and files each change.
class RocketColorPiker : public RocketComponent {
public:
    /// After the four `hullParts`.
    static constexpr int skinTab = 4, letteringTab = 5, tabCount = 6;

    static inline Ref<RocketColorPiker> Instance;

    Field<ColorPicker> picker{"picker"};

    void PickerAddListener(int index);
    static std::string ColorToHex(Color color) { return ToHex(color); }

private:
    void Paint(int tab, Color color);
};

/// The lab's colour view: a tab for each thing that can be painted.
class RocketColorManager : public RocketComponent {
public:
    Fields<Button, RocketColorPiker::tabCount> itemButtons{"itemButtons"};
    Field<RocketColorPiker> rocketColorPiker{"rocketColorPiker"};

    void ActivateItem(int index);
    void SetUp_FS_Sliders();
    void SetUpItemsColor();
    static Color HexToColor(std::string_view hex);

private:
    void OnShown() override;
};

}  // namespace wm
