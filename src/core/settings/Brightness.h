#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Director.h"

namespace wm {

/// Dims the whole picture.
class Brightness : public Component {
public:
    float brightness = 1;

private:
    void Update(float) override { Director::Current().SetBrightness(brightness); }
};

}  // namespace wm
