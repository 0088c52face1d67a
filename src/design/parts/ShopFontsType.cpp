/*
 * Puts the logo on the design in a chosen font and records the choice. Without a chosen shape the
 * logo is only removed, while the cost and the selected index are still stored.
 */
#include "design/parts/ShopFontsType.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/text/BikeName.h"
#include "design/bike/BikeView.h"
#include "design/frames/Shop.h"

namespace wm {

void ShopFontsType::OnShopItemBtnClicked(int index) {
    SetCostShare(&PartCosts::fontsCost, price);
    BigFontAvatarsOff();
    if (const std::optional<int> shape = *Shop::currentShape) FontONOff(*shape, index);
    Record().fontSelectedIndex = index;
    Game::Instance->OnSaveGame();
}

void ShopFontsType::BigFontAvatarsOff() { bigFontAvatar->RemoveLogo(); }

void ShopFontsType::FontONOff(int shape, int font) {
    bigFontAvatar->SetShape(shape);
    bigFontAvatar->SetLogo(Record().savedCompanyName, *BikeName::bikeName);
    bigFontAvatar->SetPaint(Painted::Logo, color::white);
    // The text and white paint are already applied here; only the font and its record entry are
    // skipped.
    if (font < 0 || font >= logoFontCount) return;
    bigFontAvatar->SetLogoFont(font);
    Record().fontIndex = font;
}

}  // namespace wm
