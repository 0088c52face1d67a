#pragma once

#include <vector>

#include "design/bike/BikeLook.h"
#include "platform/scene/Component.h"

namespace wm {

/// The tabs of the colour step. Those of sticker and logo open after the first sale.
class ColorToggleManager : public Component {
public:
    std::vector<Ref<Toggle>> toggleBtns;
    std::vector<Ref<Node>> colorsPanels;

    void Select(Painted part);
    void Frame() { Select(Painted::Frame); }
    void Battery() { Select(Painted::Battery); }
    void Engine() { Select(Painted::Engine); }
    void Stickers() { Select(Painted::Sticker); }
    void Fonts() { Select(Painted::Logo); }

private:
    void OnShown() override { Frame(); }
};

}  // namespace wm
