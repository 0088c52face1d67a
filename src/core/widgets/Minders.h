#pragma once

#include "platform/scene/Component.h"

// Small components that look after the widget that carries them.
namespace wm {

class Color_Picker;
class Veil;

class PoinArrow : public Component {
public:
    void AfterUsing();
};

/// Follows the colour of a swatch, four times a second.
class ImageColor : public Component {
public:
    Ref<Graphic> frameImage;
    Field<Color_Picker> picker{"picker"};
    float timer = 0;
    float colorTimer = 0.25f;

private:
    void Start() override;
    void Update(float seconds) override;
};

/// White while the toggle around it is on, and black otherwise.
class ImageSelected : public Component {
private:
    void Update(float seconds) override;
};

class ButtonInteractableOnOff : public Component {
public:
    void InteractableOn();
    void InteractableOff();
};

/// Turns a paged list to one page soon after it is shown.
class ScrollSetUp : public Component {
public:
    explicit ScrollSetUp(int page = 0) : index(page) {}
    int index;

private:
    void OnShown() override;
};

/// A shade that shows everywhere except over its target.
using CutOutMaskUi = Veil;

}  // namespace wm
