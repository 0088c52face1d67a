#pragma once

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

/// One page of the list of logo fonts.
class ShopFontsType : public Component {
public:
    static inline Ref<ShopFontsType> Instance;

    int price = decorationCost;
    Field<BikeView> bigFontAvatar{"bigFontAvatar"};

    /// Writes the logo on the design in that page's font and saves.
    void OnShopItemBtnClicked(int index);
    void BigFontAvatarsOff();
    void StepBack() { SetCostShareAndCharge(&PartCosts::fontsCost, 0); }

    /// Shows a shape's logo, in white. A font that does not exist leaves the one it had.
    void FontONOff(int shape, int font);
    void FontONOff0(int font) { FontONOff(0, font); }
    void FontONOff1(int font) { FontONOff(1, font); }
    void FontONOff2(int font) { FontONOff(2, font); }
    void FontONOff3(int font) { FontONOff(3, font); }
    void FontONOff4(int font) { FontONOff(4, font); }
    void FontONOff5(int font) { FontONOff(5, font); }
    void FontONOff6(int font) { FontONOff(6, font); }
    void FontONOff7(int font) { FontONOff(7, font); }
};

}  // namespace wm
