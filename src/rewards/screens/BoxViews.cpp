/*
 * Builds the views through which a reward box is previewed, opened and summed up. A face-up card
 * is drawn from a CardSort, which gives its colours and caption, and a CardFace, which gives its
 * picture and texts. The builders write widgets that change later into fields of OffersManager,
 * RewardsTimer or the given BoxPreview, and those objects reach the finished views through these
 * fields. RevealPanel makes the empty holders for cards; a summary must have its children before
 * ArrangeSummary places them.
 */
#include "rewards/screens/BoxViews.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/RewardsViews.h"

namespace wm {
namespace {

// Indexed by the number of the CardSort, so the order must follow the enum. The strings also form
// phrase keys, picture paths and node names: "rare" gives Card_rare and rewards/cards-rare.
constexpr const char* sortNames[cardSortCount] = {"gold", "heart", "casual", "rare", "epic", "legend", "rocket"};
constexpr Vec2 revealedSize{400, 500};
constexpr Vec2 summarySize{360, 350};

std::string NameOf(CardSort sort) { return sortNames[static_cast<int>(sort)]; }
Phrase CaptionOf(CardSort sort) { return Phrase("Card_" + NameOf(sort)); }

ViewOf<Box> CardStock(const Ramp& ramp) {
    return Panel({.color = ramp.light,
        .bottom = ramp.base,
        .radius = theme::radius + 6,
        .lip = 12,
        .lipColor = ramp.lip,
        .shadow = true});
}

// An empty amount marks the card as a part, which gets a lighter window and no amount line. An
// empty itemName or group leaves its line out, and rocket cards have no caption even when
// withCaption is set.
View CardFront(CardSort sort, const CardFace& face, bool withCaption) {
    const Ramp& ramp = RampOf(sort);
    const TextStyle lettering = text::headingOnDark.Sized(40).Outlined(ramp.lip).Lines(2);
    const bool isPart = face.amount.empty();
    // Parts come in black and in silver, and both must stand out.
    const BoxStyle window{.color = isPart ? Rgb(0x6F8BDC) : theme::navy,
        .bottom = isPart ? Rgb(0x9FB8F5) : theme::ink,
        .radius = theme::radius - 6,
        .border = 4,
        .borderColor = ramp.lip};

    // The summary shows the cards shrunk, and there a long name must still be legible.
    constexpr float legible = theme::smallestText / summaryCardScale;
    const TextStyle nameStyle = lettering.Set(Font::Bold).Sized(44).Lines(3).Changed(&TextStyle::smallest, legible);
    auto name = Text("", nameStyle).Named("name").Do([&](Label& label) { WriteCardText(label, face.itemName); });
    return CardStock(ramp)
        .With(Column({.gap = 6, .padding = {14, 14, 14, 20}},
            withCaption && sort != CardSort::Rocket ? View(Text(CaptionOf(sort), lettering.Sized(36).Lines(1)))
                                                    : View(),
            Panel(window, kit::Glow(ramp.light.WithAlpha(isPart ? 0.3f : 0.6f), {300, 200}).Floating(),
                Picture(face.itemIcon).Fill().Margin(10))
                .Grow(),
            face.itemName.empty() ? View() : View(std::move(name)),
            face.group.empty()
                ? View()
                : View(Text(Phrase(face.group), text::bodyOnDark.Sized(44).Shadowed(ramp.lip).Lines(1)).Height(54)),
            isPart ? View() : View(Text(face.amount, lettering.Sized(64).Lines(1)).Named("amount")))
                  .Fill())
        .Fill();
}

View CardBack(CardSort sort) {
    // The bottom margin is the 14 of the other sides plus the 12 of the lip in CardStock.
    return CardStock(RampOf(sort)).With(Picture("rewards/card-back").Fill().Margin({14, 14, 14, 26})).Fill();
}

/// One line of a preview: a small card of that sort, and how many of it the box may hold.
View ContentsTile(CardSort sort, View picture, Field<Label>& count) {
    return kit::Card(Row({.gap = theme::smallGap}, picture.Size(92, 108),
                         Column({.justify = Align::Centre}, Text(CaptionOf(sort), text::caption.Left().Lines(1)),
                             Text({"x0", Into(count)}, text::value.Sized(38).Left()).Named("count"))
                             .Grow()),
        {theme::smallGap, 6})
        .Named(NameOf(sort));
}

View PartTile(BoxPreview& preview, int tier) {
    const CardSort sort = SortOf(Rarity{tier});
    return ContentsTile(sort, Picture("rewards/cards-" + NameOf(sort)), preview.partCounts[tier]);
}

/// A hand of cards, face down, that hovers over the box until the first one is drawn.
View WaitingCards(const OffersManager& offers) {
    constexpr CardSort hand[] = {CardSort::Casual, CardSort::Heart, CardSort::Rare, CardSort::Epic, CardSort::Legend};
    // The outer cards come first, so that the middle one is drawn last and lies on top. Place -2
    // gives x -380 and y 190 - 4 * 22 = 102 with a tilt of 22 degrees; place 0 stays upright at y
    // 190.
    constexpr float places[] = {-2, 2, -1, 1, 0};
    const auto card = [&](int index) {
        const float place = places[index];
        return Stack(CardBack(hand[index]))
            .Size(revealedSize * 0.8f)
            .At(place * 190, 190 - place * place * 22)
            .Rotated(-11 * place)
            .Animated(kit::Bob{.shift = 0.2f * place});
    };
    // The holder is read anew in each frame, because RevealPanel fills that field while it builds
    // the same stage. Once the holder has a child, the hand fades by 5 per second and is gone
    // after 0.2 seconds; when the holder is empty again, the hand is back at once.
    return Stack(Each(std::size(hand), card)).Animated([&offers](Node& fan, float) {
        const bool isUntouched = offers.cardLayoutParent->ChildCount() == 0;
        fan.SetOpacity(isUntouched ? 1 : fan.Opacity() - Scene::Current().FrameSeconds() * 5);
    });
}

}  // namespace

void WriteCardText(Label& label, const CardText& text) {
    // The text is tried as a phrase key first and written as it stands when there is no such
    // phrase, so a proper name that equals a key comes out as the phrase.
    const Phrase phrase(text);
    phrase.Exists() ? label.SetText(phrase) : label.SetText(text);
}

View BoxPreviewPanel(BoxPreview& preview) {
    View box = kit::Showcase(theme::steel,
        Stack(kit::Rays(color::white.WithAlpha(0.35f), 620).Floating(),
            Picture().Size(390).Into(preview.picture).Animated(kit::Bob{}), Twinkles({380, 420}, 5),
            Row({.gap = theme::smallGap}, Picture("icons/clock").Size(48).Into(preview.countdownIcon),
                Text(Into(preview.countdownText), text::valueOnDark).Named("countdown"))
                .Anchor(anchor::bottom)
                .Into(preview.countdown)))
                   .Clipped();
    // std::ref keeps bind_front from copying the preview, so PartTile stores its labels in the
    // caller's object.
    View contents = Grid({.columns = 2, .gap = 18},
        ContentsTile(CardSort::Gold, Picture().Into(preview.coinsPicture), preview.coins),
        Each(rarities.size(), std::bind_front(PartTile, std::ref(preview))),
        ContentsTile(CardSort::Rocket, Picture("expansion/rocket-card"), preview.rocketCount));
    View price =
        Row({.gap = theme::gap, .justify = Align::Centre}, kit::ButtonText(Phrase("Offers_Open"), theme::volt, 44),
            kit::Amount(kit::Currency::Hearts, Into(preview.price), text::value.Sized(44).In(theme::cocoa)));

    return Stack(kit::Window(Into(preview.title),
                     {.icon = "icons/gift",
                         .ramp = theme::violet,
                         .size = {1480, 800},
                         .onClose = [] {},
                         .closeButton = Into(preview.closeButton)},
                     Row({.gap = theme::gap, .align = Align::Stretch}, box.Width(470),
                         Column({.gap = theme::gap}, contents.Grow(),
                             Tappable("buy", {}, kit::ButtonFace(theme::volt, std::move(price)))
                                 .Height(120)
                                 .Into(preview.buyButton))
                             .Grow())))
        .Named("preview")
        .Carry(preview);
}

View BoxPreviewHolder() {
    auto& offers = The<OffersManager>();
    // The shadow comes first so that it lies behind the preview. The one holder is stored in both
    // OffersManager and RewardsTimer, so a preview added through either lands in the same place.
    return Stack(Catcher("preview-shadow", {})
                     .With(Panel({.color = theme::ink.WithAlpha(0.74f)}).Fill())
                     .Hidden()
                     .Into(offers.smallClaimRewardPanel_Shadow),
        Stack()
            .Fill()
            .Margin({0, theme::topBarHeight, 0, 0})
            .Into(offers.smallRewardUI_Parent, The<RewardsTimer>().smallRewardUI_Parent))
        .Fill();
}

View RevealedCard(CardSort sort, const CardFace& face) {
    constexpr float flipStart = 0.8f, flipSeconds = 0.36f;
    View front = CardFront(sort, face, true).Hidden();
    View back = CardBack(sort);
    View halo = Stack(kit::Rays(RampOf(sort).light, 1150), Twinkles({760, 620}, 10, RampOf(sort).light)).Floating();
    // The pointers are taken before the views are moved into the stack that then owns them. The
    // card waits 0.8 seconds and turns for 0.36. At 0.98 seconds turn is 0.5 and the cosine makes
    // the width 0, so the two sides swap unseen; at 1.16 seconds the width is back at 1.
    const auto flip = [front = front.Get(), back = back.Get(), halo = halo.Get()](Node& card, float time) {
        const float turn = Clamp01((time - flipStart) / flipSeconds);
        // The cosine is negative in the second half, and without the absolute value the front
        // would be mirrored.
        card.SetScale({std::abs(std::cos(turn * pi)), 1 + 0.12f * std::sin(turn * pi)});
        front->SetVisible(turn >= 0.5f);
        back->SetVisible(turn < 0.5f);
        halo->SetOpacity(turn);
    };
    return Stack(halo.Faded(0), Stack(std::move(back), std::move(front)).Size(revealedSize).Animated(flip))
        .Named("card")
        .Pin(anchor::bottom, anchor::centre);
}

View SummaryCard(CardSort sort, const CardFace& face) {
    return Stack(CardFront(sort, face, false)).Size(summarySize).Named(NameOf(sort));
}

// Spreads the cards over as few rows as summaryColumns allows and centres a shorter last row. Nine
// cards make 2 rows of 5 columns: the first row runs from -2 to 2 pitches, the second, with 4
// cards, from -1.5 to 1.5. Expects at least one child, and a parent, whose scale it sets.
void ArrangeSummary(Node& summary) {
    // The pitch of 264 by 253 counts on cards shown at summaryCardScale, which SummaryCard does
    // not apply itself.
    constexpr Vec2 pitch = summarySize * summaryCardScale + Vec2{12, 8};
    const int count = summary.ChildCount();
    const int rows = (count + summaryColumns - 1) / summaryColumns;
    const int columns = (count + rows - 1) / rows;
    const auto offCentre = [](int place, int places) { return static_cast<float>(2 * place + 1 - places) / 2; };
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        summary.Child(index).SetPosition(pitch * Vec2{offCentre(index % columns, inRow), -offCentre(row, rows)});
    }
    // A small haul is shown larger.
    const Vec2 room = pitch * Vec2{summaryColumns, 2.3f};
    // The pitch cancels out, which leaves the smaller of 7 / columns and 2.3 / rows. Ten cards in
    // 2 rows of 5 get min(1.4, 1.15) = 1.15, three cards stop at 1.6, and three rows stay at 1.
    summary.Parent()->SetScale(Clamp(std::min(room.x / (pitch.x * columns), room.y / (pitch.y * rows)), 1, 1.6f));
}

View RevealPanel() {
    auto& offers = The<OffersManager>();
    RevealWidgets& reveal = offers.bigClaimRewardPanel_Parent;
    const TextStyle shout = text::title.Sized(52).Lines(2);
    View counter = Panel({.color = theme::coral.light, .bottom = theme::coral.base, .radius = theme::pill, .border = 6},
        Text(Into(reveal.cardsLeft), text::valueOnDark.Sized(48)).Named("left"));
    // Later children are drawn over earlier ones, so revealed cards pass in front of the waiting
    // hand, and the box stands before both. cardLayoutParent has a stack of its own around it
    // because ArrangeSummary scales the parent of its node; without it the whole stage would be
    // scaled.
    View stage = Stack(kit::Rays(theme::violet.light.WithAlpha(0.3f), 2400).Floating().At(0, -310),
        WaitingCards(offers), Picture("rewards/pedestal").Width(640).Anchor(anchor::bottom, {0, -30}),
        Stack().Fill().At(0, 150).Into(offers.cardItemsParent),
        Stack(Picture().Fill().Into(reveal.boxPicture),
            counter.Size(96).Anchor(anchor::topRight, {30, -40}).Animated([&offers](Node& badge, float) {
                badge.SetOpacity(offers.cardsTotal > 0 ? 1 : 0);
            }))
            .Size(330)
            .Pin(anchor::bottom, anchor::centre, {0, 230})
            .Into(reveal.box),
        Stack(Stack().Named("summary").Scaled(0).Into(offers.cardLayoutParent)).At(0, 140),
        Text(Phrase("Reveal_Summary"), shout.In(theme::volt.light))
            .Size(540, 140)
            .At(-600, -370)
            .Hidden()
            .Into(reveal.summaryHint),
        Text(Into(reveal.caption), shout).Named("caption").Size(520, 140).At(600, -370));
    return Catcher("reveal", {})
        .With(Spotlit(theme::violet.base, 1), Twinkles({1900, 1000}, 8, theme::violet.light), stage.Size(1920, 1080))
        .Hidden()
        .Into(reveal.button);
}

}  // namespace wm
