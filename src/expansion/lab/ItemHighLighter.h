#pragma once

#include <array>

#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketRules.h"

namespace wm {

/// The lab's scale view: stretches each part and sizes the whole rocket, and files each change.
class ItemHighLighter : public RocketComponent {
public:
    static constexpr std::array tabParts{
        RocketPart::FirstStage, RocketPart::SecondStage, RocketPart::Payload, RocketPart::Wings};

    Fields<Button, tabParts.size()> itemButtons{"itemButtons"};
    Field<Slider> _sliderX{"_sliderX"}, _sliderY{"_sliderY"}, _sliderXY{"_sliderXY"};
    /// The tab on show.
    int index = 0;

    void RocketScaleSetUp();
    void OpenTab(int tab);
    void FirstStageScaleUpdater() { OpenTab(0); }
    void SecondStageScaleUpdater() { OpenTab(1); }
    void PayloadScaleUpdater() { OpenTab(2); }
    void WingsScaleUpdater() { OpenTab(3); }
    void SlidersSetUp();

    void Slider_X_CallBack(const Slider& slider);
    void Slider_Y_CallBack(const Slider& slider);
    void Slider_XY_CallBack(const Slider& slider);

private:
    void OnShown() override;
    ScaleSlidersData& PartScale() const;
    void Reshape() const;
    void Store(float& scale, const Slider& slider);
};

}  // namespace wm
