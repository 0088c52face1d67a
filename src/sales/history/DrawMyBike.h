#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// Brings a past model back into the workshop.
class DrawMyBike : public Component {
public:
    static inline Ref<DrawMyBike> Instance;

    /// Makes the model the record's current design, and draws it.
    void DrawMyBikeForResale(int index);
    void FontsSetup(int index);

    static Color HexToColor(std::string_view text) { return FromHex(text).value_or(color::white); }
};

}  // namespace wm
