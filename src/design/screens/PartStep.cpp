/*
 * Builds the screen on which the bike's parts are chosen: six lists stacked in the tray, one tab
 * for each, and at the right a bill with a description panel that slides over it. While building,
 * the functions store cards, lists and labels in the shared TechDescription, and tabs and panels
 * in BikePartsManager. Afterwards a tab calls BikePartsManager, while a selected page or a tapped
 * feature calls TechDescription. Marks, names and amounts are read again as the screen animates,
 * so a changed choice shows without a rebuild.
 */
#include <fmt/format.h>

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/bike/BikeView.h"
#include "design/parts/ShopFontsType.h"
#include "design/parts/ShopStickersType.h"
#include "design/parts/TechDescription.h"
#include "design/parts/TierCard.h"
#include "design/research/Startups.h"
#include "design/screens/StepLayout.h"
#include "design/workshop/BikePartsManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "platform/formats/Numbers.h"

namespace wm::workshop {
namespace {

constexpr float sideHeight = 576;

TechDescription& Catalogue() { return The<TechDescription>(); }

Phrase ShortName(PartKind kind, int index) { return Phrase(fmt::format("Design_{}{}", KindName(kind), index)); }

/// A part's picture beside its share of the unit cost and its state, over its name.
View PartFace(PartKind kind, int index, ViewOf<Image> picture, const std::function<bool()>& isFitted) {
    // `[=]` stores a copy of the `isFitted` function, which is needed because the callers pass a
    // temporary that is gone when this runs. Fitted is tested first, so a part that is both fitted
    // and researched shows the fitted mark.
    auto mark = [=](Image& image, float) {
        image.SetPicture(isFitted()         ? "design/fitted"
                : IsResearched(kind, index) ? "design/unlocked"
                                            : "design/research");
    };
    return Column({.gap = 3},
        Row({.gap = 6}, Thumbnail(std::move(picture), kind == PartKind::Feature ? theme::steel : theme::frost, 120),
            Column({.gap = 9, .align = Align::Centre}, Picture().Size(56).Animated(mark),
                Text(Dollars(Parts(kind)[index].unitCost), text::value.Sized(30)))
                .Grow()),
        Text(ShortName(kind, index), text::value.Sized(30)).Grow());
}

// Whatever is neither a frame nor a battery gets an engine card, so pass only the three tiered
// kinds.
TierCard& MakeTierCard(PartKind kind, int tier) {
    if (kind == PartKind::Frame) return Make<ShopFrameType>(tier);
    if (kind == PartKind::Battery) return Make<ShopBatteryType>(tier);
    return Make<ShopEngineType>(tier);
}

View TierList(PartKind kind, BikeView& bike) {
    // The shelf belongs to the catalogue, not to this function, so the cards' `isFitted` functions
    // may keep a reference to it after the list is built.
    TechDescription::Shelf& shelf = Catalogue().ShelfOf(kind);
    auto cardOf = [&](int tier) {
        TierCard& card = MakeTierCard(kind, tier);
        card.currentAvatarImage = &bike;
        shelf.scrollAvatars.emplace_back(&card);
        auto cover = Panel({.color = theme::navy.WithAlpha(0.55f), .radius = theme::radius});
        // The lock fades with the cover's fill: at a fill of 0.4 its opacity is 0.4, and at 0 it
        // is gone. The raw pointer holds because the lock is a child of the cover it reads.
        cover->Add(kit::LockMark().At(-62, 26).Animated(
            [box = cover.Get()](Node& lock, float) { lock.SetOpacity(box->GetFill()); }));
        return PageCard(fmt::format("tier-{}", tier),
            PartFace(kind, tier, Picture(PartPicture(kind, tier)), [&shelf, tier] { return shelf.equipped == tier; }))
            .With(cover.Fill().Into(shelf.researchSliders))
            .Carry(card);
    };
    return CardList(fmt::format("{}-list", KindName(kind)), Each(tierCount, cardOf), [kind] {
        Catalogue().Browse(kind);
    }).Into(shelf.list);
}

// Features are plain buttons in a row, not pages of a list. Each has its own fitted flag, so
// several can be fitted at once, whereas a tier shelf holds a single `equipped` number.
View FeatureList() {
    auto cardOf = [](int feature) {
        View face = PartFace(PartKind::Feature, feature,
            Picture(TechDescription::FeatureIcon(feature, false)).Into(Catalogue().featureIcons),
            [feature] { return TechDescription::Instance->isFeaturesEquiped[feature]; });
        return Tappable(
            fmt::format("feature-{}", feature), [feature] { Catalogue().FeatureDescriptionData(feature); },
            kit::Card(std::move(face), theme::smallGap).Fill(), SelectionRing())
            .Height(cardSize.y)
            .Grow()
            .Into(Catalogue().avatars);
    };
    return Row({.gap = theme::gap, .padding = {theme::gap, 0}}, Each(featureCount, cardOf)).Named("feature-list");
}

View DecorationCard(int page, View sample) {
    return PageCard(fmt::format("page-{}", page), kit::Showcase(theme::steel, std::move(sample)))
        .With(kit::TickMark().WhenSelected());
}

View StickerList(BikeView& bike) {
    auto cardOf = [&](int page) {
        auto& card = Make<ShopStickersType>(page);
        card.currentAvatarImage = &bike;
        Catalogue().stickersScrollAvatars.emplace_back(&card);
        return DecorationCard(page, Picture().Fill().Into(card.smallAvatar)).Carry(card);
    };
    return CardList("sticker-list", Each(stickerPageCount, cardOf), [] {
        SoundManager::PlaySound(Sound::BikePartsOn);
        Catalogue().StickersUpdate();
    }).Into(Catalogue().stickerList);
}

View FontList(BikeView& bike) {
    auto cardOf = [&](int font) {
        auto& card = Make<ShopFontsType>();
        card.bigFontAvatar = &bike;
        Catalogue().fontScrollAvatars.emplace_back(&card);
        const TextStyle style = text::title.Set(LogoFont(font)).Lettering();
        // Each sample is the company's saved name in that card's font, read live, so a new name
        // appears on the cards without rebuilding them.
        return DecorationCard(font, LiveText([] { return Record().savedCompanyName.Text(); }, style.Lines(2)));
    };
    return CardList("font-list", Each(logoFontCount, cardOf), [] {
        SoundManager::PlaySound(Sound::BikePartsOn);
        Catalogue().FontsUpdate();
    }).Into(Catalogue().fontList);
}

View ActionButton(TechDescription& catalogue) {
    // The order must match TechDescription::Caption, whose values index the stored labels:
    // Equipped has to be the third entry here.
    constexpr const char* keys[] = {"Design_Research", "Design_Equip", "Design_Equipped", "Design_Remove"};
    auto caption = [&](int index) {
        return kit::ButtonText(Phrase(keys[index]), theme::teal).Hidden().Into(catalogue.captions);
    };
    View face = Stack(Each(std::size(keys), caption));
    // This must follow the `Each` above, which fills `captions`; before it there would be no label
    // to index.
    catalogue.installed_txt = catalogue.captions[static_cast<int>(TechDescription::Caption::Equipped)].Get();
    return Tappable("action", {}, kit::ButtonFace(theme::teal, std::move(face)))
        .Height(theme::buttonHeight)
        .Hidden()
        .Into(catalogue.buyBtn);
}

// Prices, the owned line and the waiting note are alternatives in one column. Only the prices
// start visible; the others and the action button are stored hidden in the catalogue.
View DescriptionPanel(TechDescription& catalogue) {
    View prices =
        Row({.gap = theme::smallGap}, kit::PriceTag(kit::Currency::Coins, Into(catalogue.priceCoinsText)).Grow(),
            kit::PriceTag(kit::Currency::Hearts, Into(catalogue.priceHeartsText)).Grow());
    View owned = Row({.gap = theme::smallGap, .justify = Align::Centre}, Picture("design/fitted").Size(44),
        Text(Phrase("Design_Researched"), text::value.Sized(30).In(theme::teal.lip)));
    View waiting =
        kit::Well(Row({.gap = theme::smallGap}, Picture("design/research").Size(64).Animated(kit::Sway{8, 1.6f}),
            Text(Phrase("Design_InResearch"), text::body.Sized(30).Left()).Grow()));
    View sheet = kit::Sheet(
        Column({.gap = theme::smallGap},
            Row({.gap = 15},
                Thumbnail(Picture().Animated(kit::Sway{}).Into(catalogue.descriptionPicture), theme::blue, 132),
                Text(Into(catalogue.descriptionName), text::heading.Sized(34).Left().Lines(3)).Named("name").Grow()),
            Text(Into(catalogue.descriptionText), text::caption.Sized(30).Aligned(anchor::topLeft)).Grow(),
            prices.Into(catalogue.price_txt), owned.Hidden().Into(catalogue.boughtImg),
            waiting.Height(theme::buttonHeight).Hidden().Into(catalogue.descriptionResearchText),
            ActionButton(catalogue)),
        theme::gap);
    // The slider sits in a stack that is itself moved by -panelIn. At y = panelIn the two offsets
    // cancel and the sheet covers the place exactly; at panelOut, where it starts, it is displaced
    // by panelOut - panelIn and the outer clip cuts off what lies outside.
    View slider = sheet.Named("description").Fill().At(0, TechDescription::panelOut).Into(catalogue.descriptionPanel);
    return Stack(Stack(std::move(slider)).Fill().At(0, -TechDescription::panelIn)).Fill().Clipped();
}

/// What the description panel covers: the parts chosen so far.
View Bill() {
    auto tierRow = [](int index) {
        // Rows take their kind from tieredKinds, so the count of 3 given to `Each` below must not
        // exceed its entries.
        const PartKind kind = tieredKinds[index];
        auto follow = [kind](Image& icon, float) { icon.SetPicture(PartPicture(kind, EquippedTier(kind))); };
        return BillRow(Picture().Size(64).Animated(follow),
            LiveText([kind] { return ShortName(kind, EquippedTier(kind)).Text(); },
                text::bodyOnDark.Sized(30).Left().Lines(1)),
            [kind] { return Dollars(Parts(kind)[EquippedTier(kind)].unitCost); });
    };
    // An unfitted feature keeps its row, with the unfitted icon and a dash for the amount, so the
    // bill does not change its length.
    auto featureRow = [](int feature) {
        auto isFitted = [feature] { return TechDescription::Instance->isFeaturesEquiped[feature]; };
        auto follow = [=](Image& icon, float) { icon.SetPicture(TechDescription::FeatureIcon(feature, isFitted())); };
        return BillRow(Picture().Size(64, 48).Animated(follow),
            Text(ShortName(PartKind::Feature, feature), text::captionOnDark.Left().Lines(1)),
            [=] { return isFitted() ? Dollars(Parts(PartKind::Feature)[feature].unitCost) : "–"; });
    };
    return kit::Glass(
        Column({.justify = Align::Stretch}, Text(Phrase("Design_YourBuild"), text::headingOnDark.Left().Lines(1)),
            Each(3, tierRow), kit::Divider(theme::slate), Each(featureCount, featureRow)))
        .Fill();
}

}  // namespace

View PartStep(BikeView& bike) {
    auto& workshop = The<OpenCloseNewBikePanel>();
    auto& catalogue = Catalogue();
    auto& tabs = The<BikePartsManager>();
    The<Startups>();

    Views tiles;
    View lists = Stack();
    // Adds a tab and its list in one step, which keeps toggleBtns and shopPanels at equal indexes.
    // The list also goes into the catalogue's itemTypeScrolls. It starts hidden, as this function
    // opens no tab.
    auto addTab = [&](const char* name, const char* picture, const char* caption, void (BikePartsManager::*open)(),
                      View list) {
        tiles.push_back(TabTile(name, picture, caption, [&tabs, open] { (tabs.*open)(); }).Into(tabs.toggleBtns));
        lists->Add(list.Fill().Hidden().Into(tabs.shopPanels).Into(catalogue.itemTypeScrolls));
    };
    // The calls must keep the order of BikePartsManager's Tab enum, because a tab's number is
    // passed on along with both vectors. Features, for example, is the fourth call and so index 3,
    // the value of `features`; swapping two calls would open the wrong list.
    addTab("alloy", "design/alloy-0", "Design_Alloy", &BikePartsManager::Frames, TierList(PartKind::Frame, bike));
    addTab("battery", "design/battery-0", "Design_Battery", &BikePartsManager::Batterys,
        TierList(PartKind::Battery, bike));
    addTab("engine", "design/engine-1", "Design_Engine", &BikePartsManager::Engines, TierList(PartKind::Engine, bike));
    addTab("features", "design/feature-3", "Design_Features", &BikePartsManager::Features, FeatureList());
    addTab("stickers", "design/tab-sticker", "Design_Sticker", &BikePartsManager::Stickers, StickerList(bike));
    addTab("fonts", "design/tab-logo", "Design_Logo", &BikePartsManager::Fonts, FontList(bike));

    View description = DescriptionPanel(catalogue);
    // The bill stays visible while the panel is still moving in and goes transparent only once y
    // has reached panelIn, when it is fully covered.
    View bill = Bill().Animated([&catalogue](Node& node, float) {
        node.SetOpacity(catalogue.descriptionPanel->Position().y < TechDescription::panelIn ? 1 : 0);
    });
    return StepScreen("parts", Step::Parts,
        {.back = kit::BackButton([&] { workshop.SwichFrameTypeToFrameScroll(); }),
            .left = TabGrid(std::move(tiles)),
            .right = Stack(std::move(bill), std::move(description)).Size(rightWidth, sideHeight).Anchor(anchor::top),
            .tray = InTray(std::move(lists)),
            .next = NextButton([&] { workshop.FrameTypeToColorPicker(); })})
        .Carry(catalogue)
        .Carry(tabs);
}

}  // namespace wm::workshop
