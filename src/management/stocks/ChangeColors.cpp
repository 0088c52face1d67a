/*
 * Recolours the stock panel from one of two fixed palettes. Start and the switch both end in
 * Apply, which tints the registered graphics and then hands the text colours to the tabs, so
 * StockMenuManager::instance must be set by then.
 */
#include "management/stocks/ChangeColors.h"

#include "kit/Theme.h"
#include "management/stocks/StockMenuManager.h"
#include "platform/ui/Graphic.h"

namespace wm {
namespace {

constexpr ChangeColors::Palette dark{theme::ink, theme::night, theme::mist, color::white, theme::navy};
constexpr ChangeColors::Palette light{theme::cream, color::white, theme::slate, theme::ink, theme::sand};

void Tint(const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics) graphic->SetColor(color);
}

}  // namespace

const ChangeColors::Palette& ChangeColors::Current() const { return colDark ? dark : light; }

void ChangeColors::ChangeColorsCallback() {
    colDark = !colDark;
    Apply();
}

void ChangeColors::Apply() {
    const Palette& palette = Current();
    Tint(background, palette.backgroundColor);
    Tint(menus, palette.menuColor);
    Tint(texts, palette.textColor);
    Tint(selectedTexts, palette.textColor_selected);

    StockMenuManager& tabs = *StockMenuManager::instance;
    // The tabs keep their own copies of the two colours, so these are replaced before PaintTabs
    // draws with them.
    tabs.colNormal = palette.textColor;
    tabs.colSelected = palette.textColor_selected;
    tabs.PaintTabs();
}

}  // namespace wm
