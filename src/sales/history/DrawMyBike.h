#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

/// Brings a past model back into the workshop.
class DrawMyBike : public Component {
public:
    static inline Ref<DrawMyBike> Instance;

    Field<BikeView> bike;  ///< The workshop's; its screen fills this.

    /// Makes the model the record's current design, and draws it.
    void DrawMyBikeForResale(int index);
    void FontsSetup(int index);

    static Color HexToColor(std::string_view text);
};

}  // namespace wm
