/*
 * Draws a rocket from the layers of `RocketLayers`, using the model's saved colours, stretches and
 * lettering. `DrawRocket` sets pictures and texts first, then paint, and last the stretch of the
 * parts and the scale of the whole. A model neither produced nor coloured stays white and
 * unstretched, without skin or lettering.
 */
#include "expansion/rockets/DrawMyRocket.h"

#include <array>

#include "core/record/SaveData.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Wings add no length. With sliders of 1.5, 1 and 1 the sum is 840 + 230 + 240 = 1310.
float StretchedLength(const RocketIndex& model) {
    return firstStageLength * model.firstStageData.scaleSlidersData.slider_X +
        secondStageLength * model.secondStageData.scaleSlidersData.slider_X +
        payloadLength * model.payloadData.scaleSlidersData.slider_X;
}

}  // namespace

Image& RocketLayers::Layer(RocketPart part) const {
    // The null keeps later entries in step with `RocketPart`; the engine has no layer of its own.
    const std::array<Ref<Image>, rocketParts.size()> inOrder{firstStage, secondStage, nullptr, wings, payload};
    return *inOrder.at(IndexOf(part));
}

void RocketLayers::SetPictures(const RocketMainIndex& pictures, int skinIndex, int fontIndex) const {
    // One index serves both lists, so the lights must keep the order of `hullParts`.
    const std::array lights{&firstStage_light, &secondStage_light, &wings_light, &payload_light};
    for (std::size_t index = 0; index < hullParts.size(); ++index) {
        Layer(hullParts[index]).SetPicture(pictures.Of(hullParts[index]).itemSprite);
        (*lights[index])->SetPicture(pictures.Of(hullParts[index]).itemSprite_light);
    }
    // Saved choices are used as indexes here, and `at` throws for one beyond the list.
    skeen->SetPicture(pictures.skeenSprites.skeenSprite.at(skinIndex));
    font->SetFont(pictures.fontNameAsset.fontAsset.at(fontIndex));
    font2->SetFont(pictures.fontNameAsset.fontAsset.at(fontIndex));
}

void RocketLayers::Paint(const RocketIndex& model) const {
    for (const RocketPart part : hullParts)
        Layer(part).SetColor(DrawMyRocket::HexToColor(HullOf(model, part).itemColor));
    skeen->SetColor(DrawMyRocket::HexToColor(model.skeenData.itemColor));
    font->SetColor(DrawMyRocket::HexToColor(model.fontData.itemColor));
    font2->SetColor(font->GetColor());
}

void RocketLayers::Stretch(const RocketIndex& model) const {
    for (const RocketPart part : hullParts) {
        const ScaleSlidersData& scale = HullOf(model, part).scaleSlidersData;
        Layer(part).SetScale({scale.slider_X, scale.slider_Y});
    }
}

void RocketLayers::ShowLettering(bool shown) const {
    font->SetVisible(shown);
    font2->SetVisible(shown);
}

void DrawMyRocket::DrawRocket(int index) {
    // Comes before the model is looked up, so that the drawing uses the reloaded data.
    rocketSaveLoadData->ReloadIfSaved();
    const RocketIndex& model = Model(index);
    SetPictures(rocketLabManager->avatarSprites.rocketMainIndex.at(index), model.skeenData.selectedItemIndex,
        model.fontData.selectedItemIndex);
    font->SetText(model.modelName);
    font2->SetText(Record().rocketCompanyName.Text());
    wings->SetVisible(model.isWingsExist);

    const bool hasOwnLook = model.isProduced || model.isColorSet;
    skeen->SetVisible(hasOwnLook);
    ShowLettering(hasOwnLook);
    Paint(model);
    if (!hasOwnLook) {
        // Has to run after `Paint`, whose colours it replaces, and also undoes the stretch that an
        // earlier model left on these layers.
        for (const RocketPart part : hullParts) {
            Layer(part).SetColor(color::white);
            Layer(part).SetScale(1);
        }
        return;
    }
    Stretch(model);
    if (rocketSection == "avatar") figure->SetScale(model.rocketScale_XY);
    // Dividing by the stretched length cancels the sliders' effect on the total: a rocket of 1310
    // is scaled by about 0.27 to measure 360.
    if (rocketSection == "selection") figure->SetScale(selectionLength / StretchedLength(model));
    if (rocketSection == "type") figure->SetScale(typeLength / StretchedLength(model));
}

Color DrawMyRocket::HexToColor(std::string_view hex) { return FromHex(hex).value_or(color::white); }

void DrawMyRocket::OnShown() { rocketSaveLoadData->Initialized(); }

}  // namespace wm
