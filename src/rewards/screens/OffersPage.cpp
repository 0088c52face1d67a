/*
 * Builds the shop page, with the daily deal and rocket offers above the boxes sold for hearts and
 * a row of slots beneath, as well as the button for the free box. Labels, buttons and effects are
 * stored in OffersManager, ItemChanceSystem, the timers and UIManager, which can then change them
 * without a rebuild. Box buttons call OffersManager directly, and the page makes ItemChanceSystem
 * check its boxes each time it is shown.
 */
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "rewards/boxes/ItemChanceSystem.h"
#include "rewards/offers/DailyDealsTimer.h"
#include "rewards/offers/FreeBackpackTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/BoxViews.h"
#include "rewards/screens/RewardsScreens.h"
#include "rewards/screens/RewardsViews.h"

namespace wm {
namespace {

constexpr float cardGap = theme::spendingGap;
// Also added to the bottom padding of cards with this lip, 12 + 9 = 21, so that their contents
// stay clear of it.
constexpr float cardLip = 9;
/// White and grey, so that a tint gives it a light top and a shaded lip.
constexpr BoxStyle tintedFace{
    .bottom = Rgb(0xEFE2D0), .radius = theme::radius, .lip = cardLip, .lipColor = Rgb(0xC89A78), .gloss = true};
constexpr BoxStyle darkWell{.color = theme::navy, .bottom = theme::ink, .radius = theme::insetRadius};

// Both fountains start hidden and are kept in gift, so that a payout can show the one that fits.
Views PayoutEffects(GiftWidgets& gift) {
    Views effects;
    effects.push_back(Fountain("icons/coin").Into(gift.coinEffect));
    effects.push_back(Fountain("icons/heart").Into(gift.heartEffect));
    return effects;
}

View DealCard(OffersManager& offers) {
    GiftWidgets& deal = offers.goldHeartCard;
    View prize = Panel(darkWell,
        Stack(kit::Rays(theme::volt.light.WithAlpha(0.5f), 340).Floating(), Twinkles({150, 150}))
            .Fill()
            .Into(deal.readyDecoration),
        Column({.padding = 6}, Stack(Picture("icons/coins-medium").Fill().Into(deal.picture)).Grow(),
            Text(Into(deal.caption), text::valueOnDark.Sized(40).Outlined(theme::ink)).Named("amount").Height(48))
            .Fill())
                     .Clipped();
    // The countdown label belongs to DailyDealsTimer, while the state on the button belongs to the
    // deal itself.
    View terms = Column({.gap = 6, .justify = Align::Stretch},
        Text(Phrase("Offers_Deal"), text::heading.Sized(32).In(theme::cocoa).Lines(2)).Grow(),
        Text(Into(The<DailyDealsTimer>().statusShopDailyDeals), text::valueOnDark.Sized(34).Outlined(theme::navy))
            .Named("countdown")
            .WhenLocked(),
        Stack(kit::ButtonFace(theme::teal,
                  kit::ButtonText(Into(deal.state), theme::teal, 34).Named("state").Margin({8, 0}), theme::insetRadius))
            .Height(78));
    return Tappable("deal", {},
        Panel(
            tintedFace, Row({.gap = theme::smallGap, .align = Align::Stretch}, prize.Grow(), terms.Grow(1.15f)).Fill())
            .Fill()
            .Padding({12, 12, 12, 12 + cardLip})
            .Into(deal.face),
        PayoutEffects(deal))
        .Into(deal.button);
}

View RocketLock(RocketOffer& offer) {
    // The reason is looked up in each frame, but the label is written only when the key differs
    // from the one it shows. The label starts with plain text and may have no phrase yet, so the
    // null test must come first.
    auto reason = Text("", text::bodyOnDark.Sized(30)).Named("reason").Animated([](Label& label, float) {
        const char* key = OffersManager::RocketLockReason();
        if (label.GetPhrase() == nullptr || label.GetPhrase()->Key() != key) label.SetText(Phrase(key));
    });
    return Panel(
        {.color = theme::slate, .bottom = theme::navy, .radius = theme::radius, .lip = cardLip, .lipColor = theme::ink},
        Column({.gap = 3, .padding = {12, 12, 12, 12 + cardLip}},
            Stack(Picture("expansion/rocket-card").FillHeight().Rotated(10).At(-26, 0).Faded(0.6f),
                kit::LockMark(76).At(30, -6))
                .Grow(),
            std::move(reason))
            .Fill())
        .Fill()
        .Into(offer.lock);
}

View RocketOfferCard(RocketOffer& offer, int index) {
    // Subtracting the index centres the fan. Index 0 shows a single upright card; index 1 shows 1
    // + 2 * 1 = 3 cards at places -1, 0 and 1, which puts them 16 units apart, tilted by 12, 0 and
    // -12 degrees.
    const auto fanned = [index](int card) {
        const float place = static_cast<float>(card - index);
        return Picture("expansion/rocket-card").FillHeight().At(place * 16, 0).Rotated(-place * 12);
    };
    View face = kit::Card(
        Column({.gap = 3},
            Panel(darkWell,
                Row({.gap = 3, .padding = {6, 10}, .align = Align::Stretch}, Stack(Each(1 + 2 * index, fanned)).Grow(),
                    Text(Into(offer.count), text::valueOnDark.Sized(40).In(theme::volt.light)).Named("count").Grow())
                    .Fill())
                .Grow(),
            Text(Into(offer.caption), text::value.Sized(30)),
            Text(Into(offer.companyName), text::caption.Sized(30).Lines(1)).Named("company"),
            kit::PriceTag(kit::Currency::Hearts, Into(offer.price))),
        9);
    return Tappable("rockets-" + std::to_string(index), {}, face.Fill().WhenLocked(false), RocketLock(offer))
        .Into(offer.button);
}

View BoxCard(OffersManager& offers, int kind) {
    const Ramp& ramp = RampOfBox(kind);
    // The shift grows by 0.3 with each kind, so that the bags do not bob in step.
    const kit::Bob bob{.height = 5, .period = 2.6f, .shift = 0.3f * static_cast<float>(kind)};
    View picture =
        Stack(Picture(BoxPicture(kind)).Fill().Animated(bob), Twinkles({180, 140}, 1.0f + kind)).Padding({0, 0, 0, 14});
    View price = kit::Amount(kit::Currency::Hearts, Grouped(boxesOnSale[kind].hearts), text::value.In(theme::cocoa));
    // The handler captures kind by value because the tap comes after this function has returned.
    // The same number picks the price, the button field and the effect field, so it must be a
    // valid index for each of them.
    return Tappable(
        "box-" + std::to_string(kind), [&offers, kind] { offers.OnBuyBackpack(kind); },
        kit::Card(Column({.gap = 6},
                      // The name sits on the showcase, so that the bag keeps its size when the slots take room.
                      Stack(kit::Showcase(ramp, std::move(picture)).Fill(),
                          Text(Phrase("Offers_Box" + std::to_string(kind)),
                              text::valueOnDark.Sized(30).Lines(1).Outlined(ramp.lip))
                              .Anchor(anchor::bottom, {0, 6}))
                          .Grow(),
                      Stack(kit::ButtonFace(theme::volt, Stack(std::move(price)), theme::insetRadius)).Height(66)),
            9)
            .Fill(),
        Fountain("icons/coin").Into(offers.mainBackpackCoinEffects[kind]))
        .Into(offers.mainBackpackBtns[kind]);
}

View SlotRow(OffersManager& offers, ItemChanceSystem& slots) {
    // Each slot is stored under the same index in OffersManager and ItemChanceSystem, so that both
    // mean the same slot. The tap set here only plays the sound of a locked button.
    const auto slot = [&](int index) {
        return Tappable(
            "slot-" + std::to_string(index), [] { SoundManager::PlaySound(Sound::LockedBtn); },
            Panel({.color = theme::sand, .radius = theme::insetRadius}, Picture("rewards/slot-empty").Size(72)).Fill())
            .Into(offers.backpack_btns[index], slots.cardSlotsParent[index]);
    };
    // The row starts hidden and has a fixed height. When it is shown, the grid of boxes above it,
    // which takes the space left over, becomes lower.
    return Stack(Grid({.columns = boxSlotCount, .gap = cardGap}, Each(boxSlotCount, slot)).Fill(),
        kit::TappingHand().Hidden().Into(slots.handPointTut))
        .Height(theme::smallControl)
        .Hidden()
        .Into(slots.slotRow);
}

}  // namespace

View OffersPage() {
    auto& offers = The<OffersManager>();
    auto& slots = The<ItemChanceSystem>();
    return Column({.gap = cardGap},
        Row({.gap = cardGap, .align = Align::Stretch}, DealCard(offers).Grow(2.07f),
            Each(2, [&](int index) { return RocketOfferCard(offers.RocketCard[index], index).Grow(); }))
            .Height(228),
        Grid({.columns = soldBoxKinds, .gap = cardGap}, Each(soldBoxKinds, std::bind_front(BoxCard, std::ref(offers))))
            .Grow(),
        SlotRow(offers, slots))
        .Fill()
        .OnShown([&slots] { slots.CheckForavailibleBackpacks(); });
}

View SlotCard(CardEnumIndex& card, const std::string& picture, const Phrase& name, const std::string& time) {
    // The given time is only the starting text; the label is kept in card.time so that it can be
    // rewritten as time passes. The beacon comes last, so it lies over the contents once it is
    // shown.
    return Panel(darkWell,
        Row({.gap = 3, .padding = 6}, Picture(picture).Size(76),
            Column({}, Text(name, text::valueOnDark.Sized(30).Left()).Named("name"),
                Row({.gap = 6}, Picture("icons/clock").Size(30).Into(card.timeIcon),
                    Text({time, Into(card.time)}, text::valueOnDark.Sized(30).Left()).Named("time")))
                .Grow())
            .Fill(),
        kit::Beacon().Hidden().Into(card.tutorialMarker))
        .Fill()
        .Carry(card);
}

View FlyingBoxHolder() {
    // The holder has the height of SlotRow, so a box that fills it is as high as one in a slot.
    return Stack().Size(260, theme::smallControl).At(0, 200).Into(The<ItemChanceSystem>().claimRewardPanelParent);
}

View FreeBackpackButton() {
    auto& timer = The<FreeBackpackTimer>();
    GiftWidgets& gift = The<OffersManager>().freeBackpackBtn;
    const BoxStyle disc{.color = theme::teal.light, .bottom = theme::teal.base, .radius = theme::pill, .border = 6};
    const BoxStyle pill{.color = theme::ink, .radius = theme::insetRadius};
    // The lambda reads gift.button, which is filled only at the end of this function; that is
    // early enough, because it runs per frame and not while the view is built. While the button is
    // unusable the swing is 0 degrees, so the bag hangs still.
    View bag =
        Picture(BoxPicture(freeBoxKind)).Size(124).Into(gift.picture).Animated([&gift](Image& picture, float time) {
            kit::Sway{.degrees = gift.button->IsUsable() ? 7.0f : 0.0f, .period = 1.1f}(picture, time);
        });
    // The one button is stored in both the gift widgets and UIManager. Its countdown starts hidden
    // and belongs to FreeBackpackTimer.
    return Tappable("free-box", {},
        Stack(Stack(kit::Rays(theme::volt.light, 240).Floating(), Twinkles({150, 150})).Into(gift.readyDecoration),
            Panel({.color = theme::ink, .radius = theme::pill, .border = 6, .borderColor = theme::mist}).Fill(),
            Panel(disc).Fill().Into(gift.face), std::move(bag))
            .Size(130)
            .Anchor(anchor::top),
        Panel(pill, Text({Phrase("Free"), Into(gift.state)}, text::bodyOnDark.Sized(30).Lines(1)).Named("state"))
            .Padding({14, 3})
            .Anchor(anchor::bottom, {0, 9}),
        Text({"E-Backpack", Into(gift.caption)}, text::valueOnDark.Sized(14).Lettering()).At(0, 2),
        Text(Into(timer.statusFreeBackpack), text::valueOnDark.Sized(30).Outlined(theme::night))
            .Named("countdown")
            .At(0, 36)
            .Hidden(),
        PayoutEffects(gift))
        .Size(190, 168)
        .Into(gift.button, The<UIManager>().freeBackpack_Btn);
}

}  // namespace wm
