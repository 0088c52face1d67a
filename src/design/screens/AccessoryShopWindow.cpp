/*
 * Builds the accessory shop as a modal with a tile and a shelf for each group. Building it also
 * wires it: tiles and shelves are stored with ShopManagerShop, while each group's AccessoryShop
 * receives its grid and the function that makes its cards.
 */
#include <fmt/format.h>

#include "core/record/SaveData.h"
#include "design/accessories/AccessoryShop.h"
#include "design/accessories/ShopManagerShop.h"
#include "design/screens/StepLayout.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"

namespace wm::workshop {
namespace {

View Prices(const Accessory& item) {
    const TextStyle style = text::value.Sized(33).In(color::white).Shadowed(theme::blue.lip);
    auto amount = [&](const char* icon, int value) {
        return Row({.gap = 4}, Picture(icon).Size(42), Text(std::to_string(value), style));
    };
    return kit::ButtonFace(theme::blue,
        Row({.gap = theme::gap, .justify = Align::Centre}, amount("icons/coin", item.price),
            amount("icons/heart", item.heartPrice)),
        theme::insetRadius);
}

Button& AddShopCard(Node& grid, const Accessory& item, int index) {
    // The locked state of a card stands for an item that is owned: it swaps the prices for this
    // line in the same space.
    View owned = Row({.gap = 9, .justify = Align::Centre}, Picture("design/fitted").Size(44),
        Text(Phrase("Common_Owned"), text::value.Sized(30).In(theme::teal.lip)));
    View face = Column({.gap = 3}, kit::Showcase(RampOf(item.grade), Picture(item.image).Fill()).Padding(6).Grow(),
        Row({.gap = 9, .padding = {6, 0}, .justify = Align::Stretch}, Text(item.name, text::value.Sized(32)),
            Text(NameOf(item.grade), text::caption.Sized(30).Lines(1))),
        Stack(Prices(item).WhenLocked(false), owned.Fill().WhenLocked()).Height(72));
    // The card is made with an empty action, and its name carries the index it was given.
    return grid.Add(Tappable(fmt::format("item-{}", index), {}, kit::Card(std::move(face), theme::smallGap).Fill()));
}

View Shelves(BikePartGroup group) {
    AccessoryShop& shop = AccessoryShop::Of(group);
    // The shop gets the card maker here and its grid in the next statement; no card is added in
    // this function.
    shop.itemTemplate = AddShopCard;
    return Scroll(fmt::format("{}-shelf", GroupInfo(group).name), Axis::Vertical,
        Grid({.columns = 3, .gap = theme::spendingGap, .padding = 15, .rowHeight = 336}).Into(shop.shopScrollView))
        .Fill();
}

}  // namespace

View AccessoryShopWindow() {
    auto& tabs = The<ShopManagerShop>();
    auto tileOf = [&](int tab) {
        // The tab number is copied because the click comes long after this function has returned.
        return GroupTile(allGroups[tab], [&tabs, tab] { tabs.Select(allGroups[tab]); }).Into(tabs.toggles);
    };
    auto shelfOf = [&](int tab) { return Shelves(allGroups[tab]).Into(tabs.shopPanelsShop); };
    View hand =
        Picture("icons/hand").Size(140).Animated(kit::Bob{120, 1.6f}).Hidden().Into(The<Dialogues>().shopHandClick);
    View content = Row({.gap = theme::gap}, Stack(TabGrid(Each(groupCount, tileOf), 168)).Width(leftWidth).FillHeight(),
        kit::Well(Stack(Each(groupCount, shelfOf), std::move(hand)), theme::sand, 0).Grow().FillHeight());
    // Called once the content is built, since that is what fills the toggles and shelves of this
    // manager.
    tabs.Wheels2();

    return kit::Modal("shop", Phrase("Design_ShopTitle"),
        {.icon = "icons/cart",
            .ramp = theme::violet,
            .onClose = [] { OpenCloseNewBikePanel::Instance->OpenWorkShop(); }},
        std::move(content))
        .Carry(tabs)
        .OnShown([] {
            // Asked at each showing, so the message returns until the record says that the shop
            // has been checked.
            if (!Record().isShopChecked) Dialogues::Instance->MessageBeforShopOn2();
        });
}

}  // namespace wm::workshop
