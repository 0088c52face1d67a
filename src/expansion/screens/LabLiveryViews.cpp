// The lab's skin, font, colour and scale views.
#include "expansion/lab/ItemHighLighter.h"
#include "expansion/lab/RocketColorManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/lab/RocketSkeenFontUpdater.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/screens/LabViews.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/ColorPicker.h"

namespace wm::lab_views {
namespace {

using Wares = RocketSkeenFontUpdater::Wares;

// Samples come from the first model's art whichever rocket is being built, so the picture list
// must not be empty.
const RocketMainIndex& Pictures() { return RocketPictures().rocketMainIndex.front(); }

View PartSample(RocketPart part) {
    return PartPicture(Pictures().Of(part).itemSprite, Pictures().Of(part).itemSprite_light);
}

// Layers are painted in argument order: bare stage, tinted skin, light. The light comes last so
// that it falls on the skin as well as on the hull.
View SkinSample(int skin) {
    const auto& stage = Pictures().firstStageSprite;
    return Picture(stage.itemSprite)
        .Fill()
        .With(Picture(Pictures().skeenSprites.skeenSprite.at(skin), {.tint = theme::blue.base}).Fill(),
            Picture(stage.itemSprite_light).Fill());
}

View FontSample(int font, float size, Color ink) {
    return Text("Aa 01", text::value.Sized(size).Set(Pictures().fontNameAsset.fontAsset.at(font)).In(ink));
}

View Sample(Wares wares, int item, float fontSize, Color ink) {
    return wares == Wares::Skins ? SkinSample(item) : FontSample(item, fontSize, ink);
}

// A card only steers the list: a press scrolls to its item, and the follow animation marks
// whichever card matches the list's page. Both animations keep a reference to the shop, which must
// outlive the card.
View WareCard(RocketSkeenFontUpdater& shop, Wares wares, int item, int price) {
    auto follow = [&shop, item](Button& card, float) { card.SetSelected(shop.list->Page() == item); };
    auto showOwnership = [&shop, item](Node& tags, float) {
        // Child 0 is the price and child 1 the owned label, in the order they are stacked below.
        // Ownership is read again at each step, so a purchase needs no new card.
        const bool isOwned = shop.Livery().skeenFontData.at(item).isUnlocked;
        tags.Child(0).SetVisible(!isOwned);
        tags.Child(1).SetVisible(isOwned);
    };
    return kit::ChoiceCard(
        "item-" + std::to_string(item), [&shop, item] { shop.list->GoToPanel(item); },
        Column({.gap = 3}, kit::Well(Stack(Sample(wares, item, 46, theme::ink)), theme::frost.light, {9, 3}).Grow(),
            Stack(kit::Amount(kit::Currency::Coins, Compact(price), text::value.Sized(30)),
                Text(Phrase("Common_Owned"), text::value.Sized(30).In(theme::teal.lip)).Hidden())
                .Height(45)
                .Animated(showOwnership)))
        .Size(276, 153)
        .Animated(follow);
}

View WaresView(RocketLabManager& rockets, Wares wares, const Ref<Label>& price) {
    const bool isSkins = wares == Wares::Skins;
    const RocketIndex& model = The<UpgradeItemsSystem>().rocketItemsData.rocketIndex.front();
    // Skins and fonts share one stock type, which lets a single view serve both. An item's
    // position in this list is also its page, its sample's child number and its index in the
    // unlock data.
    const auto& stock = (isSkins ? model.skeenData : model.fontData).skeenFontData;
    auto& shop = Make<RocketSkeenFontUpdater>(wares);
    // The button is read here and now, so it must already exist; LiveryViews builds it before
    // calling.
    shop.buyBtn = rockets.lab.skeenFontBuy_btn;
    shop.price_txt = price;

    // The page length must equal the card width set in WareCard, 276, with the gap given apart. If
    // they differ, pages no longer line up with cards.
    auto list = Pager("list", {.pageLength = 276, .gap = theme::gap}, Each(stock.size(), [&](int item) {
        return WareCard(shop, wares, item, stock[item].skeenFontPrices.itemPrice);
    })).Into(shop.list, rockets.lab.partsScrollSnap[isSkins ? rockets.lab.skinList : rockets.lab.fontList]);
    list->onPageSelected.Bind([&shop](int page) { shop.UpdateItemsUI(page); });

    // Samples are built in stock order, so with the list on page 2 child 2 is shown and the others
    // are hidden.
    auto showPage = [&shop](Node& samples, float) {
        for (int item = 0; item < samples.ChildCount(); ++item)
            samples.Child(item).SetVisible(item == shop.list->Page());
    };
    View samples = Stack(Each(stock.size(), [&](int item) { return Sample(wares, item, 120, color::white).Hidden(); }));
    View owned = Row({.gap = 18, .justify = Align::Centre}, kit::IconTile("icons/tick", theme::teal),
        Text(Phrase("Common_Owned"), text::headingOnDark.In(theme::teal.light)));
    // The owned row is the opposite of the padlock: opacity 0 while the lock is visible, 1 once it
    // is gone. Its height of 126 matches the buy button that LiveryViews lays along the bottom of
    // the same column.
    View card = kit::Glass(Column({.gap = 18},
        Text(Phrase(isSkins ? "Rocket_TabSkin" : "Rocket_TabLettering"), text::headingOnDark),
        kit::Showcase(theme::violet, samples.Animated(showPage))
            .With(kit::LockMark(84).Floating().Anchor(anchor::topRight, {-12, -12}).Into(shop.lock_img))
            .Grow(),
        owned.Height(126).Animated([&shop](Node& row, float) { row.SetOpacity(shop.lock_img->IsVisible() ? 0 : 1); })));
    return Screen(isSkins ? "skins" : "fonts", InSideColumn(std::move(card)),
        InDock(kit::WithPageButtons(std::move(list), false)))
        .Hidden()
        .Carry(shop)
        .Into(isSkins ? rockets.lab.skeensPanel : rockets.lab.fontsPanel);
}

struct TileWords {
    const char* name;
    const char* captionKey;
};

TileWords WordsFor(RocketPart part) {
    constexpr TileWords inOrder[] = {{"first-stage", "Rocket_TabFirstStage"}, {"second-stage", "Rocket_TabSecondStage"},
        {}, {"wings", "Rocket_TabWings"}, {"payload", "Rocket_Payload"}};
    // The third slot is empty, with both pointers null, so a part whose index is 2 must not be
    // passed in.
    return inOrder[IndexOf(part)];
}

ViewOf<Toggle> PartTile(const std::shared_ptr<ToggleGroup>& group, TileWords words, View picture, const Action& open) {
    return kit::Tile(words.name, group, Stack(std::move(picture)).Fill().Padding({18, 3}), Phrase(words.captionKey),
        [open](bool on) {
            // A tile that loses its selection must not open its part again, so the off state is
            // ignored.
            if (on) open();
        })
        .Grow()
        .FillHeight();
}

View ColorView(RocketLabManager& rockets) {
    auto& painter = The<RocketColorManager>();
    auto& bridge = The<RocketColorPiker>();
    painter.rocketColorPiker = &bridge;
    const auto group = std::make_shared<ToggleGroup>();
    // The tab number is both the argument of ActivateItem and the slot in itemButtons, so a tile's
    // button and its action cannot drift apart.
    auto tile = [&](int tab, TileWords words, View picture) {
        return PartTile(group, words, std::move(picture), [&painter, tab] {
            painter.ActivateItem(tab);
        }).Into(painter.itemButtons[tab]);
    };
    // Hull parts take the tabs from 0 upwards, while skin and lettering use the bridge's numbers.
    // Those must lie beyond the hull parts, or two tiles would claim one button slot.
    View tabs = Row({.gap = 15},
        Each(
            hullParts.size(), [&](int tab) { return tile(tab, WordsFor(hullParts[tab]), PartSample(hullParts[tab])); }),
        tile(bridge.skinTab, {"skin", "Rocket_TabSkin"}, SkinSample(2)),
        tile(bridge.letteringTab, {"lettering", "Rocket_TabLettering"}, FontSample(0, 54, theme::ink)));
    View swatch = Panel({.radius = theme::radius, .gloss = true}, Picture("icons/palette").Size(120))
                      .Animated([&bridge](Box& box, float) { box.SetColor(bridge.picker->CurrentColor()); });
    return Screen("colors",
        InSideColumn(kit::Glass(Column({.gap = theme::gap}, swatch.Grow(), PickColor("picker").Into(bridge.picker)))),
        InDock(std::move(tabs)))
        .Hidden()
        .Carry(painter)
        .Into(rockets.lab.colorPanel);
}

View ScaleView(RocketLabManager& rockets) {
    auto& shaper = The<ItemHighLighter>();
    using Callback = void (ItemHighLighter::*)(const Slider&);
    // The handler ignores the number it is given and passes the slider itself, found through
    // field, to the member function. It keeps a reference to field, which must therefore belong to
    // a lasting object such as shaper and not be a local.
    auto slider = [&](const char* name, const char* captionKey, SliderRange range, const Ramp& ramp,
                      Field<Slider>& field, Callback callback) {
        auto moved = [&shaper, &field, callback](float) { (shaper.*callback)(*field); };
        return Column({}, Text(Phrase(captionKey), text::bodyOnDark.Left()).Margin({theme::smallGap, 0}),
            kit::Slider(name, range, moved, ramp, theme::night).Into(field));
    };
    View sliders = Column({.gap = 18, .justify = Align::Centre},
        slider("length", "Rocket_Length", {0.7f, 1.2f, 1}, theme::teal, shaper._sliderX,
            &ItemHighLighter::Slider_X_CallBack),
        slider("width", "Rocket_Width", {0.7f, 1.3f, 1}, theme::teal, shaper._sliderY,
            &ItemHighLighter::Slider_Y_CallBack),
        kit::Divider(theme::slate),
        slider("whole", "Rocket_WholeRocket", {0.7f, 1.1f, 1}, theme::volt, shaper._sliderXY,
            &ItemHighLighter::Slider_XY_CallBack));
    const auto group = std::make_shared<ToggleGroup>();
    View tabs = Row({.gap = 15}, Each(shaper.tabParts.size(), [&](int tab) {
        const RocketPart part = shaper.tabParts[tab];
        return PartTile(group, WordsFor(part), PartSample(part), [&shaper, tab] {
            shaper.OpenTab(tab);
        }).Into(shaper.itemButtons[tab]);
    }));
    return Screen("scales", InSideColumn(kit::Glass(std::move(sliders))), InDock(std::move(tabs)))
        .Hidden()
        .Carry(shaper)
        .Into(rockets.lab.scalePanel);
}

}  // namespace

View LiveryViews(RocketLabManager& rockets) {
    // One label and one button serve both shops: the reference is filled while the face is built,
    // then each WaresView hands it to its shop.
    Ref<Label> price;
    View face = Row({.gap = 18, .padding = {18, 0}, .justify = Align::Centre},
        kit::ButtonText(Phrase("Common_Buy"), theme::teal), kit::PriceTag(kit::Currency::Coins, Into(price), true));
    View buy = Tappable("buy", {}, kit::ButtonFace(theme::teal, std::move(face)))
                   .FillWidth()
                   .Height(126)
                   .Anchor(anchor::bottom)
                   .Into(rockets.lab.skeenFontBuy_btn);
    // The buy button is stacked last so that it lies above the views. It stands outside them
    // because the skins and the fonts share it.
    return Stack(WaresView(rockets, Wares::Skins, price), WaresView(rockets, Wares::Fonts, price), ColorView(rockets),
        ScaleView(rockets), InSideColumn(Stack(std::move(buy)).Padding(theme::gap)))
        .Fill();
}

}  // namespace wm::lab_views
