#pragma once

#include <vector>

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

/// The tabs of a research screen apart from the workshop, one for each kind of part.
class StartupManager : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Node>> shopPanels;
    std::vector<Ref<Label>> shopText;

    void Frame() { Select(PartKind::Frame); }
    void Battery() { Select(PartKind::Battery); }
    void Engine() { Select(PartKind::Engine); }
    void Features() { Select(PartKind::Feature); }

private:
    void Start() override { Frame(); }
    void Select(PartKind kind);
};

/// Swaps that screen's exit button for the controls it has when it is entered from the workshop.
class StartupFromBikeCreate : public Component {
public:
    Field<Node> bikeCreatSector{"bikeCreatSector"}, exitBuuton{"exitBuuton"};

    void On() { Switch(true); }
    void Off() { Switch(false); }
    void SectorOn();
    void SectorOff();

private:
    void Switch(bool fromWorkshop);
};

}  // namespace wm
