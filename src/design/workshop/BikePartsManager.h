#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// The tabs of the part step. Each turns its list to the choice last made there.
class BikePartsManager : public Component {
public:
    static inline Ref<BikePartsManager> Instance;

    std::vector<Ref<Node>> shopPanels;
    std::vector<Ref<Toggle>> toggleBtns;

    void Frames();
    void Batterys();
    void Engines();
    void Features();
    void Stickers();
    void Fonts();

private:
    enum Tab { frames, batteries, engines, features, stickers, fonts };

    void Open(Tab tab);
    void TurnLater(float seconds, PagedScrollList& list, const int& page);
};

}  // namespace wm
