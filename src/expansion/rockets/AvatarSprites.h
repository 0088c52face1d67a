#pragma once

#include <string>
#include <vector>

#include "expansion/rockets/RocketRules.h"
#include "platform/draw/Font.h"

namespace wm {

/// The pictures and fonts of one rocket model.
struct RocketMainIndex {
    struct PartSprites {
        std::string itemSprite;        ///< Grey, so that it takes the player's paint.
        std::string itemSprite_light;  ///< Highlights and fittings, which are never painted.
    };
    struct SkeenSprite {
        std::vector<std::string> skeenSprite;
    };
    struct FontNameText {
        std::vector<Font> fontAsset;
    };

    PartSprites firstStageSprite, engineSprite, secondStageSprite, wingsSprite, payloadSprite;
    SkeenSprite skeenSprites;
    FontNameText fontNameAsset;

    const PartSprites& Of(RocketPart part) const;
};

/// One entry for each model, in the catalogue's order.
struct AvatarSprites {
    std::vector<RocketMainIndex> rocketMainIndex;
};

const AvatarSprites& RocketPictures();

}  // namespace wm
