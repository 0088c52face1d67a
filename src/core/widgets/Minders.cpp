/*
 * Small components that act on the node carrying them or on what they find from it. Where one
 * needs a particular widget it casts to a reference, so placing it on another kind of node throws
 * std::bad_cast.
 */
#include "core/widgets/Minders.h"

#include "design/colors/Color_Picker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"

namespace wm {

void PoinArrow::AfterUsing() { GetNode().Hide(); }

void ImageColor::Start() { frameImage = &dynamic_cast<Graphic&>(GetNode()); }

void ImageColor::Update(float seconds) {
    timer += seconds;
    if (timer < colorTimer) return;
    timer = 0;
    frameImage->SetColor(picker->currentColor);
}

void ImageSelected::Update(float) {
    // The toggle has to be the direct parent, as no node further up is tried.
    const bool isOn = dynamic_cast<Toggle&>(*GetNode().Parent()).IsOn();
    dynamic_cast<Graphic&>(GetNode()).SetColor(isOn ? color::white : color::black);
}

void ButtonInteractableOnOff::InteractableOn() { dynamic_cast<Button&>(GetNode()).SetUsable(true); }

void ButtonInteractableOnOff::InteractableOff() { dynamic_cast<Button&>(GetNode()).SetUsable(false); }

void ScrollSetUp::OnShown() {
    After(0.3f, [this] { dynamic_cast<PagedScrollList&>(GetNode()).GoToPanel(index); });
}

}  // namespace wm
