/*
 * Turns a page of the sticker list into a sticker number for the current shape, then shows it on
 * the card and the design and records it.
 */
#include "design/parts/ShopStickersType.h"

#include <fmt/format.h>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "design/bike/BikeView.h"
#include "design/frames/Shop.h"
#include "platform/ui/Image.h"

namespace wm {

int StickerOnPage(int shape, int page) {
    // The first shape has its own order: page 0 gives sticker 4, and page 4 gives none.
    constexpr int firstShapePages[stickerPageCount] = {4, 1, 2, 3, 0};
    if (shape == 0) return firstShapePages[page];
    // Later shapes own four numbers each: shape 2, page 3 gives 2 * 4 + 3 = 11.
    return page == 0 ? 0 : shape * (stickerPageCount - 1) + page;
}

// Before a shape is chosen, the card previews the first shape's sticker.
void ShopStickersType::OnShown() { ShowOnCard(StickerOnPage(Shop::currentShape->value_or(0), page_)); }

void ShopStickersType::OnShopItemBtnClicked(int index) {
    SetCostShare(&PartCosts::stickersCost, price);
    if (const std::optional<int> shape = *Shop::currentShape) StickerONOff(*shape, index);
    Record().stickerSelectedIndex = index;
    Game::Instance->OnSaveGame();
}

void ShopStickersType::StickerONOff(int shape, int page) {
    if (page < 0 || page >= stickerPageCount) return;
    const int sticker = StickerOnPage(shape, page);
    ShowOnCard(sticker);
    currentAvatarImage->SetSticker(sticker);
    Record().stickerIndex = sticker;
}

void ShopStickersType::ShowOnCard(int sticker) {
    smallAvatar->SetPicture(fmt::format("design/sticker-{}-icon", sticker));
}

}  // namespace wm
