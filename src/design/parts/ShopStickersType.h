#pragma once

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

inline constexpr int stickerPageCount = 5;
/// The sticker on one of a shape's pages: four of its own, and 0 for none.
int StickerOnPage(int shape, int page);

/// One page of the sticker list.
class ShopStickersType : public Component {
public:
    static inline Ref<ShopStickersType> Instance;

    int price = decorationCost;
    Field<Image> smallAvatar{"smallAvatar"};
    Field<BikeView> currentAvatarImage{"currentAvatarImage"};

    explicit ShopStickersType(int page) : page_(page) {}

    /// Puts that page's sticker on the design and saves.
    void OnShopItemBtnClicked(int index);
    void StepBack() { SetCostShareAndCharge(&PartCosts::stickersCost, 0); }

    void StickerONOff(int shape, int page);
    void StickerONOff0(int page) { StickerONOff(0, page); }
    void StickerONOff1(int page) { StickerONOff(1, page); }
    void StickerONOff2(int page) { StickerONOff(2, page); }
    void StickerONOff3(int page) { StickerONOff(3, page); }
    void StickerONOff4(int page) { StickerONOff(4, page); }
    void StickerONOff5(int page) { StickerONOff(5, page); }
    void StickerONOff6(int page) { StickerONOff(6, page); }
    void StickerONOff7(int page) { StickerONOff(7, page); }

private:
    void OnShown() override;
    void ShowOnCard(int sticker);

    int page_;
};

}  // namespace wm
