/*
 * Lets the player stretch the parts of the lab's rocket and size the whole. OpenTab picks the part
 * and loads its two sliders; a moved slider goes through Store, which writes the value into the
 * model, redraws from it and saves. The model must be written first, since Reshape reads only the
 * model.
 */
#include "expansion/lab/ItemHighLighter.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace wm {

void ItemHighLighter::OnShown() {
    RocketScaleSetUp();
    FirstStageScaleUpdater();
}

ScaleSlidersData& ItemHighLighter::PartScale() const { return HullOf(LabModel(), tabParts.at(index)).scaleSlidersData; }

void ItemHighLighter::Reshape() const {
    const DrawMyRocket& drawing = *rocketLabManager->lab.drawMyProductionRocket;
    drawing.Stretch(LabModel());
    drawing.figure->SetScale(LabModel().rocketScale_XY);
}

void ItemHighLighter::RocketScaleSetUp() {
    // The last button belongs to the wings, the last entry of tabParts, so the two orders must
    // stay in step.
    itemButtons.back()->SetVisible(LabModel().isWingsExist);
    _sliderXY->SetValueSilently(LabModel().rocketScale_XY);
    Reshape();
}

void ItemHighLighter::OpenTab(int tab) {
    SoundManager::PlaySound(Sound::ButtonClick2);
    index = tab;
    for (int other = 0; other < std::ssize(itemButtons); ++other) itemButtons[other]->SetSelected(other == tab);
    SlidersSetUp();
}

void ItemHighLighter::SlidersSetUp() {
    // Set silently, because loading a tab is not an edit and should not run Store.
    _sliderX->SetValueSilently(PartScale().slider_X);
    _sliderY->SetValueSilently(PartScale().slider_Y);
}

void ItemHighLighter::Slider_X_CallBack(const Slider& slider) { Store(PartScale().slider_X, slider); }

void ItemHighLighter::Slider_Y_CallBack(const Slider& slider) { Store(PartScale().slider_Y, slider); }

void ItemHighLighter::Slider_XY_CallBack(const Slider& slider) { Store(LabModel().rocketScale_XY, slider); }

void ItemHighLighter::Store(float& scale, const Slider& slider) {
    SoundManager::PlaySound(Sound::Slider);
    scale = slider.Value();
    Reshape();
    rocketSaveLoadData->SaveRocketData();
}

}  // namespace wm
