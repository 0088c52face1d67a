#pragma once

#include <string>
#include <string_view>

#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketRules.h"
#include "platform/scene/Color.h"

namespace wm {

struct RocketMainIndex;

/// The layers of a rocket that lies with its nose to the right. However they are scaled, they stay joined.
struct RocketLayers {
    Field<Node> figure{"figure"};
    Field<Image> firstStage{"firstStage"}, secondStage{"secondStage"}, wings{"wings"}, payload{"payload"};
    Field<Image> firstStage_light{"firstStage_light"}, secondStage_light{"secondStage_light"},
        wings_light{"wings_light"}, payload_light{"payload_light"};
    Field<Image> skeen{"skeen"};
    Field<Label> font{"font"};    ///< The model's name.
    Field<Label> font2{"font2"};  ///< The company's name.
    /// What comes apart in flight: the first stage with its wings, and the payload.
    Field<Node> booster{"booster"}, nose{"nose"};

    /// Only for one of `hullParts`.
    Image& Layer(RocketPart part) const;
    void SetPictures(const RocketMainIndex& pictures, int skinIndex, int fontIndex) const;
    void Paint(const RocketIndex& model) const;
    void Stretch(const RocketIndex& model) const;
    void ShowLettering(bool shown) const;
};

/// Unstretched, in canvas units.
inline constexpr float firstStageLength = 560, secondStageLength = 230, payloadLength = 240;
inline constexpr float rocketLength = firstStageLength + secondStageLength + payloadLength;
/// What a drawing of the sections "type" and "selection" measures, however its parts are stretched.
inline constexpr float typeLength = 720, selectionLength = 360;

/// Draws a model of the catalogue as the player has painted and shaped it.
class DrawMyRocket : public RocketComponent, public RocketLayers {
public:
    /// "avatar" follows the model's own scale; "type" and "selection" have a fixed length.
    std::string rocketSection;

    void DrawRocket(int index);
    /// White for a text that is no colour.
    static Color HexToColor(std::string_view hex);

private:
    void OnShown() override;
};

}  // namespace wm
