/*
 * Colours the parts, skin and lettering of the lab's rocket. ActivateItem loads the picker and
 * then points its listener at the chosen tab; from there each change goes through Paint, which
 * stores the colour in the model, redraws the rocket and saves.
 */
#include "expansion/lab/RocketColorManager.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"

namespace wm {
namespace {

constexpr int wingsTab = 2;

// Tabs 0 to 3 index hullParts, while 4 and 5 lie past its end and must be caught before the
// lookup.
std::string& ColorOf(RocketIndex& model, int tab) {
    if (tab == RocketColorPiker::skinTab) return model.skeenData.itemColor;
    if (tab == RocketColorPiker::letteringTab) return model.fontData.itemColor;
    return HullOf(model, hullParts.at(tab)).itemColor;
}

}  // namespace

void RocketColorPiker::PickerAddListener(int index) {
    // Replacing the listener keeps earlier tabs from being painted too. An index out of range
    // leaves the previous listener in place.
    if (index >= 0 && index < tabCount) picker->onChanged.Replace([this, index](Color color) { Paint(index, color); });
}

void RocketColorPiker::Paint(int tab, Color color) {
    RocketIndex& model = LabModel();
    ColorOf(model, tab) = ColorToHex(color);
    if (tab == 0) {
        model.firstStageData.colorSlidersData = {
            picker->Hue().Value(), picker->Saturation().Value(), picker->Value().Value()};
    }
    rocketLabManager->lab.drawMyProductionRocket->Paint(model);
    rocketSaveLoadData->SaveRocketData();
}

void RocketColorManager::OnShown() {
    ActivateItem(0);
    itemButtons[wingsTab]->SetVisible(LabModel().isWingsExist);
    SetUpItemsColor();
}

void RocketColorManager::ActivateItem(int index) {
    SoundManager::PlaySound(Sound::ButtonClick);
    for (int tab = 0; tab < std::ssize(itemButtons); ++tab) itemButtons[tab]->SetSelected(tab == index);
    SetUp_FS_Sliders();
    rocketColorPiker->PickerAddListener(index);
}

void RocketColorManager::SetUp_FS_Sliders() {
    // With a saturation of 0, a hue of 0.2 and one of 0.7 give the same grey, so the hue cannot be
    // had back from the colour. The stored sliders are therefore restored after the colour is set.
    const ColorSlidersData& stored = LabModel().firstStageData.colorSlidersData;
    ColorPicker& picker = *rocketColorPiker->picker;
    picker.SetCurrentColorSilently(FromHsv({stored.slider_H, stored.slider_S, stored.slider_V}));
    // Grey and black have lost these two on the way.
    picker.Hue().SetValueSilently(stored.slider_H);
    picker.Saturation().SetValueSilently(stored.slider_S);
}

void RocketColorManager::SetUpItemsColor() { rocketLabManager->lab.drawMyProductionRocket->Paint(LabModel()); }

Color RocketColorManager::HexToColor(std::string_view hex) { return DrawMyRocket::HexToColor(hex); }

}  // namespace wm
