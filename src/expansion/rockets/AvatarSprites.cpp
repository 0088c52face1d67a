/*
 * Builds the table of picture paths and fonts for one rocket model, on the first call of
 * `RocketPictures`, and hands out the same table from then on.
 */
#include "expansion/rockets/AvatarSprites.h"

#include <array>

namespace wm {
namespace {

constexpr int skinCount = 6;

RocketMainIndex::PartSprites Hull(const std::string& part) {
    return {"expansion/rocket-" + part, "expansion/rocket-" + part + "-light"};
}

RocketMainIndex FirstModel() {
    RocketMainIndex model;
    model.firstStageSprite = Hull("first-stage");
    // Gets a single picture without a `-light` partner, so `Hull` does not fit.
    model.engineSprite.itemSprite = "expansion/rocket-engine";
    model.secondStageSprite = Hull("second-stage");
    model.wingsSprite = Hull("wings");
    model.payloadSprite = Hull("payload");
    for (int skin = 0; skin < skinCount; ++skin) {
        model.skeenSprites.skeenSprite.push_back("expansion/rocket-skin-" + std::to_string(skin));
    }
    model.fontNameAsset.fontAsset = {
        Font::Black, Font::Vollkorn, Font::Comfortaa, Font::RobotoSlab, Font::YanoneKaffeesatz, Font::JetBrainsMono};
    return model;
}

}  // namespace

const RocketMainIndex::PartSprites& RocketMainIndex::Of(RocketPart part) const {
    // Must follow the order of `RocketPart`, not that of the fields: the engine comes third here
    // but second among the fields.
    const std::array inOrder{&firstStageSprite, &secondStageSprite, &engineSprite, &wingsSprite, &payloadSprite};
    return *inOrder.at(IndexOf(part));
}

const AvatarSprites& RocketPictures() {
    static const AvatarSprites pictures{{FirstModel()}};
    return pictures;
}

}  // namespace wm
