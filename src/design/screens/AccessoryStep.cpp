/*
 * Builds the step in which accessories are put on the bike: group tabs on the left, a tray of
 * cards, and a bill with the shop button on the right. The views share one AccessoryPicker per
 * group. PickerList hands it the card maker, the bike and the scroll view, and BillLine reads the
 * picked entry back from it. ShopManager collects the tabs, marks and lists, which are created in
 * the order of allGroups.
 */
#include <fmt/format.h>

#include "design/accessories/AccessoryPicker.h"
#include "design/accessories/ShopManager.h"
#include "design/bike/BikeView.h"
#include "design/screens/StepLayout.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"

namespace wm::workshop {
namespace {

// EmptySlot looks up a catalogue entry for each slot, so a group needs at least five accessories.
constexpr int slotsInTray = 5;

Button& AddPickerCard(Node& list, const AccessoryPicker::Avatar& entry, int position) {
    // The pointing hand added below starts hidden and is named so that it can be found on the card
    // later.
    View face = Row({.gap = 6}, Thumbnail(Picture(entry.image3), RampOf(entry.grade), 124),
        Column({.gap = 3, .align = Align::Centre}, Picture("icons/coin").Size(48),
            Text(Dollars(entry.price), text::value.Sized(30)))
            .Grow());
    return list.Add(kit::ChoiceCard(fmt::format("item-{}", position), {},
        Column({}, std::move(face), Text(entry.companyName, text::value.Sized(30)).Grow()))
                        .Size(cardSize)
                        .With(kit::TappingHand().Named("pointer").Hidden()));
}

/// Room for the items still to be bought.
View EmptySlot(BikePartGroup group, int slot) {
    return Panel(
        {.color = theme::navy.WithAlpha(0.45f), .radius = theme::radius, .border = 3, .borderColor = theme::navy},
        Picture(AccessoryCatalogue(group)[slot].image, {.tint = theme::slate}).Size(140),
        Picture("icons/lock").Size(48).Faded(0.45f).Anchor(anchor::bottomRight, {-14, 14}))
        .Size(cardSize);
}

View PickerList(BikePartGroup group, BikeView& bike) {
    AccessoryPicker& picker = AccessoryPicker::Of(group);
    picker.avatarUITemplate = AddPickerCard;
    // The picker keeps plain pointers to the bike and to this group's layer, so the bike has to
    // live as long as the picker uses them.
    picker.currentAvatar = &bike;
    picker.currentAvatarGO = &bike.LayerOf(group);
    // Slots and cards have the same size, gap and left anchor, so each card covers the slot at its
    // position. With three cards, slots 0 to 2 are hidden behind them and slots 3 and 4 still
    // show.
    View slots = Row({.gap = theme::gap}, Each(slotsInTray, [group](int slot) { return EmptySlot(group, slot); }));
    View cards = Row({.gap = theme::gap}).Into(picker.avatarScrollView);
    return Scroll(fmt::format("{}-list", GroupInfo(group).name), Axis::Horizontal,
        Stack(slots.Anchor(anchor::left), cards.Anchor(anchor::left)).Padding({theme::gap, 0}))
        .Fill()
        .Hidden();
}

/// From above, but in the right column from the stage, where it covers neither the step strip nor a caption.
kit::Side ArrowSide(BikePartGroup group) { return TabOf(group) % 2 == 1 ? kit::Side::Right : kit::Side::Above; }

View GroupTab(BikePartGroup group) {
    auto& workshop = The<OpenCloseNewBikePanel>();
    auto& tabs = The<ShopManager>();
    // Indexed by TabOf, so the order must follow the tabs. The first tab has no arrow and gets an
    // empty view below.
    Field<Node>* const arrows[groupCount] = {nullptr, &workshop.forksNextPointArrow, &workshop.handlebarNextPointArrow,
        &workshop.brakesNextPointArrow, &workshop.saddleNextPointArrow, &workshop.gearsNextPointArrow,
        &workshop.cranksetNextPointArrow, &workshop.pedalsNextPointArrow};
    Field<Node>* arrow = arrows[TabOf(group)];
    auto open = [&tabs, group] {
        tabs.Select(group);
        // Only the pedals tab goes on to prompt for the shop, and it does so at each click.
        if (group == BikePartGroup::Pedals) Dialogues::Instance->MessageBeforShopOn1();
    };
    // The tile is stored in two lists, with ShopManager and with UIManager, and the arrow and
    // fitted mark start hidden inside it.
    return GroupTile(group, open)
        .With(Picture("design/fitted")
                  .Size(44)
                  .Floating()
                  .Anchor(anchor::topRight, {4, 4})
                  .Hidden()
                  .Into(tabs.chosenMarks),
            arrow ? Stack(kit::Beacon(theme::volt.light), kit::PointingArrow(ArrowSide(group)))
                        .Fill()
                        .Floating()
                        .Hidden()
                        .Into(*arrow)
                  : View())
        .Into(tabs.toggles)
        .Into(The<UIManager>().shopToggles);
}

View BillLine(BikePartGroup group) {
    const AccessoryPicker& picker = AccessoryPicker::Of(group);
    // Looked up afresh at each use and null while nothing is picked, so callers must test it.
    // Keeping the pointer instead would leave the line showing an old choice.
    auto picked = [&picker] { return picker.itemSelected == 1 ? &picker.EntryAt(picker.newSelectedInndex) : nullptr; };
    auto follow = [picked, group](Image& icon, float) {
        // With nothing picked, the line shows the group's first catalogue picture at 0.35 opacity,
        // the group's caption at 0.45 and a dash for the price.
        icon.SetPicture(picked() ? picked()->image3 : AccessoryCatalogue(group).front().image);
        icon.SetOpacity(picked() ? 1 : 0.35f);
    };
    // The helpers are copied into these functions, which run on after BillLine has returned.
    auto name = [picked, group] {
        return picked() ? picked()->companyName : Phrase(GroupInfo(group).captionKey).Text();
    };
    auto dim = [picked](Label& label, float) { label.SetOpacity(picked() ? 1 : 0.45f); };
    return BillRow(Panel({.color = theme::frost.base, .radius = 12}, Picture().Size(42).Animated(follow)).Size(44),
        LiveText(name, text::bodyOnDark.Sized(30).Left().Lines(1)).Animated(dim),
        [picked] { return picked() ? Dollars(picked()->price) : "–"; });
}

View BillAndShop(OpenCloseNewBikePanel& workshop) {
    auto open = [&workshop] {
        // The beacon on the button has done its work once the shop is opened, so it goes out
        // first.
        Dialogues::Instance->shopBtnCircleEffect->Hide();
        workshop.OpenShop();
    };
    return Column({.gap = 18},
        kit::Glass(
            Column({.justify = Align::Stretch}, Each(groupCount, [](int tab) { return BillLine(allGroups[tab]); })))
            .Height(450),
        kit::TextButton("open-shop", Phrase("Design_Shop"), open, {.ramp = theme::violet, .icon = "icons/cart"})
            .With(kit::Beacon().Hidden().Into(The<Dialogues>().shopBtnCircleEffect))
            .Into(workshop.shop_Btn))
        .FillWidth()
        .Anchor(anchor::top);
}

}  // namespace

View AccessoryStep(BikeView& bike) {
    auto& workshop = The<OpenCloseNewBikePanel>();
    auto& tabs = The<ShopManager>();
    // The lists lie on top of each other in the tray and each starts hidden, so one has to be
    // shown by the tabs.
    auto listOf = [&](int tab) { return PickerList(allGroups[tab], bike).Into(tabs.shopPanels); };
    return StepScreen("accessories", Step::Accessories,
        {.back = kit::BackButton([&] { workshop.SwichNewBikeToColorPicer(); }),
            .left = TabGrid(Each(groupCount, [](int tab) { return GroupTab(allGroups[tab]); }), 130),
            .right = BillAndShop(workshop),
            .tray = InTray(Stack(Each(groupCount, listOf))),
            .next = NextButton([&] {
                workshop.NewBikeToSellSetup();
            }).With(kit::PointingArrow(kit::Side::Left).Hidden().Into(workshop.partsNextPointArrow2))})
        .Carry(tabs);
}

}  // namespace wm::workshop
