/*
 * Builds the dream screens of the office: the drawer with its button, the card for one big dream
 * and the band that celebrates a purchase. DreamsManager and a few other objects receive the nodes
 * through Into and drive them from then on, so prices, names and bars appear here as empty places
 * to fill. What can be derived from the state, such as the marks on locked dreams, the invitation
 * to choose a goal and the close button, is instead read anew in every frame. The drawer and its
 * button live on the office canvas, while the card and the band are mounted on layers of their
 * own.
 */
#include "core/record/SaveDataFamilies.h"
#include "core/sound/ButtonClick.h"
#include "kit/Kit.h"
#include "management/dreams/AchivementSmallDreams.h"
#include "management/dreams/DreamsManager.h"
#include "management/screens/ManagementParts.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/OfficeSlots.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Animator.h"

namespace wm {
namespace {

using kit::Currency;

View Centred(View view) { return Row({.justify = Align::Centre}, std::move(view)); }

// At 1.5 stars a second, each living about one second, one or two glitter at a time within the
// given area.
View Sparkles(Vec2 area) {
    return New<Emitter>(ParticleStyle{.pictures = {"icons/gold-star"},
                            .rate = 1.5f,
                            .life = {0.8f, 1.3f},
                            .speed = {5, 25},
                            .size = {15, 30},
                            .spin = {-90, 90},
                            .area = area,
                            .fadeIn = 0.4f,
                            .fadeOut = 0.5f})
        .Floating();
}

// Builds the card of one small dream. Its lights, its bar and the button itself go into three
// arrays of the manager under the same index, so each array needs a place for every small dream.
View SmallDream(DreamsManager& manager, int index) {
    const auto at = static_cast<std::size_t>(index);
    const dreams::Dream& dream = dreams::At(dreams::Small(index));
    // The first small dream costs nothing, shows a word in place of a price, and is the one that
    // gets the beacon and the tapping hand.
    const bool isFree = index == 0;
    const Words price = isFree ? Words(Phrase("Dream_Free")) : Words(DreamsManager::FormatNumber(dream.price));
    View face = kit::Card(Column({.gap = 6, .justify = Align::Stretch},
                              Stack(Picture(dreams::PictureOf(dreams::Small(index))).Size(172, 129),
                                  Sparkles({170, 120}).Into(manager.arraySmallFreeDreamLights[at])),
                              Text(price, text::value.Sized(32)).Named("price"),
                              kit::Bar(theme::volt, theme::sand, 18).Into(manager.sliderInstanceSmall[at])),
        theme::smallGap)
                    .Fill()
                    .Styled([](Node& card, ControlState state) { card.SetOpacity(state.usable ? 1 : 0.55f); });
    // A dream is locked either because it has just been lived, or until the free one has.
    const auto markWhen = [index](bool lived) {
        // Both marks appear whenever the button is locked, and opacity decides which one is seen.
        // For a locked dream not yet lived, the tick gets 0 and the lock 1; once it has been
        // lived, they swap without a refresh.
        return [=](Node& mark, float) { mark.SetOpacity(family::isSmallDream[index] == lived ? 1 : 0); };
    };
    // The index is captured by value, because the button outlives this call.
    auto button = Tappable(
        "small-" + std::to_string(index), [&, index] { manager.SmallDreamButtonClick(index); }, std::move(face),
        kit::TickMark().WhenLocked().Animated(markWhen(true)),
        kit::LockMark().At(0, 42).WhenLocked().Animated(markWhen(false)))
                      .Into(manager.arraySmallFreeDreams[at]);
    // The free dream is kept apart in smallFreeDream; the others are gathered in smallDreamsBtn.
    if (!isFree) return button.Into(manager.smallDreamsBtn);
    return button.Into(manager.smallFreeDream)
        .With(kit::Beacon(theme::volt.base).Into(manager.smallFreeDreamLight),
            kit::TappingHand().Hidden().Into(manager.dreamIconHandTut_img2));
}

// Stands in the same grid as the small dreams, in the cell after the last of them.
View AlbumButton() {
    return Tappable(
        "open-album", [&album = The<AchivementSmallDreams>()] { album.DreamPanelOn(); },
        kit::ButtonFace(theme::violet,
            Column({.gap = 6, .padding = {0, 12}, .align = Align::Centre, .justify = Align::Centre},
                Picture("icons/gallery").Size(108),
                kit::ButtonText(Phrase("Dream_Album"), theme::violet, 30).Width(174)))
            .Fill());
}

// Two views share one place: the chosen big dream with its price and progress, and an invitation
// for when there is none. The manager shows or hides the chosen one alone, and the invitation
// follows.
View Goal(DreamsManager& manager) {
    View chosen = Tappable("big", {},
        kit::Card(Column({.gap = 6, .justify = Align::Stretch},
                      Stack(Picture().Size(328, 246).Into(manager.iconSmallBigDreamSprite), Sparkles({320, 230})),
                      Text(Into(manager.smallBigDreamName_txt), text::heading.Sized(32)).Named("name"),
                      Row({.justify = Align::Stretch},
                          kit::Amount(Currency::Coins, Into(manager.smallBigDreamMoney_txt), text::value.Sized(30)),
                          kit::Amount(Currency::Hearts, Into(manager.smallBigDreamHearts_txt), text::value.Sized(30))),
                      kit::Bar(theme::coral, theme::sand).Into(manager.sliderInstanceBigDream)),
            15)
            .Fill())
                      .Fill()
                      .Into(manager.smallBigDreamImageBlock, manager.smallBigDreamButton);
    View none = Column({.gap = theme::gap, .padding = theme::smallGap, .justify = Align::Centre},
        Centred(Picture("icons/dream").Size(180).Animated(kit::Bob{8})),
        Text(Phrase("Dream_NoGoal"), text::bodyOnDark));
    // Taken before the view is moved into the stack, since the frame callback below still needs
    // the node.
    Node* invitation = none.Get();
    return kit::Showcase(theme::violet,
        Column({.gap = 6, .padding = theme::smallGap},
            Text(Phrase("Dream_Goal"), text::headingOnDark.Sized(34).Lines(1)),
            Stack(none.Fill(), std::move(chosen)).Grow().Into(The<Dialogues>().dreamPanel2))
            .Fill())
        .Animated(
            [&, invitation](Node&, float) { invitation->SetVisible(!manager.smallBigDreamImageBlock->IsVisible()); });
}

// Shows 0 until a number is written to the label kept in the given field.
View Count(std::string name, const char* caption, Field<Label>& count) {
    return kit::Well(Row({.gap = theme::smallGap}, Text(Phrase(caption), text::bodyOnDark.Sized(30).Lines(1)),
                         Text({"0", Into(count)}, text::valueOnDark.In(theme::volt.light)).Named(std::move(name))),
        theme::night.WithAlpha(0.35f));
}

View Drawer(DreamsManager& manager) {
    // Filled while the window is being built. The frame callback further down copies it after
    // that, as it must: an earlier copy would be empty, and a reference would dangle once this
    // function returns.
    Ref<Button> close;
    View window = kit::Window(Phrase("Dream_Title"),
        {.icon = "icons/dream",
            .ramp = theme::violet,
            .size = {1464, 714},
            .onClose =
                [&] {
                    // Closing does nothing unless isDataOpen is set, so a tap at another moment
                    // cannot set the drawer moving.
                    if (manager.isDataOpen) manager.DataOnOff();
                },
            .closeButton = Into(close),
            .headerExtra = Row({.gap = theme::smallGap}, Count("small-count", "Dream_Small", manager.smallDreamAmount),
                Count("big-count", "Dream_Big", manager.bigDreamAmount))},
        Row({.gap = theme::gap, .align = Align::Stretch},
            Grid({.columns = 5, .gap = theme::smallGap},
                Each(dreams::smallCount, [&](int index) { return SmallDream(manager, index); }), AlbumButton())
                .Grow(),
            Goal(manager).Width(382)));
    // Hangs 18 below the top bar and the ticker. The close button is visible just while the
    // drawer's own button can be used, so the drawer cannot be shut by one when the other is
    // locked.
    return SlidingPanel("drawer", DreamsManager::openY, DreamsManager::closedY,
        window.Anchor(anchor::top, {0, -theme::topBarHeight - theme::tickerHeight - 18}))
        .Animated([&, close](Node&, float) { close->SetVisible(manager.drawerButton->IsUsable()); })
        .Into(manager.dreamPanel);
}

// The arrow down is visible at first and the arrow up hidden, to match a closed drawer. The
// tapping hand is a single node known to both the manager and UIManager, so a change made through
// either shows in the other.
View DrawerButton(DreamsManager& manager) {
    const auto arrow = [](const char* icon) { return Picture(icon).Size(30); };
    return kit::HubButton("toggle", "icons/dream", theme::violet, Phrase("Dream_Title"), ButtonClick::DreamPanelOpen)
        .Into(manager.drawerButton)
        .With(Panel({.color = theme::ink, .radius = theme::pill, .border = 3},
                  arrow("icons/up").Hidden().Into(manager.arrowUp), arrow("icons/down").Into(manager.arrowDown))
                  .Size(45)
                  .Floating()
                  .Anchor(anchor::topRight, {-24, 0}),
            kit::TappingHand().Hidden().Into(manager.dreamIconHandTut_img1, The<UIManager>().handClickDreamTut_img));
}

// One card serves all big dreams: picture, name, description and figures are empty until the
// manager fills them in, which has to happen before it shows the card. The buy button gets no
// action here and is handed to the manager.
View DreamCard(DreamsManager& manager) {
    const TextStyle figure = text::valueOnDark.Sized(44);
    return kit::Modal("dream-card", Into(manager.dreamName_txt),
        {.icon = "icons/dream",
            .ramp = theme::violet,
            .size = {1440, 760},
            .onClose = [&] { manager.ExitBigDreamImage(); }},
        Row({.gap = theme::largeGap, .align = Align::Stretch},
            Stack(Panel({.radius = 36, .shadow = true}, Picture().Size(704, 528).Into(manager.iconBigDreamSprite))
                      .Animated(kit::Sway{1, 6}),
                Sparkles({680, 500}))
                .Width(720),
            Column({.gap = 18, .justify = Align::Centre},
                Text(Into(manager.smallDreamDescription_txt), text::body.Sized(36).Left()).Named("description").Grow(),
                kit::Well(Row({.gap = 18}, Picture("icons/coin").Size(66).Into(manager.priceCoin_img),
                              Text(Into(manager.bigDreamMoney_txt), figure.In(theme::volt.light)).Named("price")),
                    theme::ink)
                    .Height(90),
                kit::Well(Row({.gap = 18}, Picture("icons/heart").Size(66).Animated(kit::Pulse{}),
                              Text(Into(manager.bigDreamHearts_txt), figure.In(theme::coral.light)).Named("hearts")),
                    theme::ink)
                    .Height(90),
                kit::PrimaryButton("buy", Phrase("Dream_Buy"), {}).Into(manager.bigDreamBuyButton))
                .Grow()))
        .Hidden()
        .Into(manager.bigDreamImageBlock);
}

/// A beating heart that rises from the bottom edge while a dream is being counted.
View Celebration(DreamsManager& manager) {
    // Ten hearts at once and then nine a second, sent upwards between 55 and 125 degrees. The
    // emitter starts hidden, apart from the band, so the manager can choose when they fly.
    View hearts = New<Emitter>(ParticleStyle{.pictures = {"icons/heart"},
        .burst = 10,
        .rate = 9,
        .life = {1.4f, 2.4f},
        .speed = {180, 380},
        .angle = {55, 125},
        .size = {30, 72},
        .spin = {-40, 40},
        .drag = 0.3f,
        .fadeOut = 0.5f});
    View band = Panel({.color = theme::navy,
                          .bottom = theme::ink,
                          .radius = 48,
                          .border = 5,
                          .borderColor = theme::coral.light,
                          .shadow = true},
        Row({.gap = theme::gap, .padding = {theme::gap, 0}},
            Stack(hearts.Floating().Hidden().Into(manager.heartFx),
                Picture("icons/heart").Size(132).Animated(kit::Pulse{0.12f, 0.6f})),
            Column({}, Text(Into(manager.heartText), text::valueOnDark.Sized(64).Left()).Named("hearts"),
                Row({}, kit::Amount(Currency::Coins, Into(manager.coinsText), text::valueOnDark.Sized(30))))
                .Grow())
            .Fill());
    // The animations keep this pointer, as the view itself is moved out when the function returns.
    // The node carries the animator, which ties the two together.
    Node* node = band.Get();
    auto& animator = Make<Animator>();
    // HeartOn grows the band from 0 to 1 and overshoots a little before it settles. HeartOff runs
    // back to 0 and swells slightly first, because InBack dips below 0 at its start.
    animator.Define({"HeartOn", 0.5f, [node](float time) { node->SetScale(Eased(Ease::OutBack, time)); }})
        .Define({"HeartOff", 0.3f, [node](float time) { node->SetScale(1 - Eased(Ease::InBack, time)); }});
    manager.heartAnim = &animator;
    // At scale 0 the band cannot be seen until HeartOn plays.
    return band.Named("dream-joy").Size(520, 168).Anchor(anchor::bottom, {0, 24}).Scaled(0).Carry(animator);
}

}  // namespace

// Needs office.mainMenuCanvas to exist, because the drawer's screen is added to it and not mounted
// on a layer.
void BuildDreams() {
    auto& manager = The<DreamsManager>();
    auto& office = The<UIManager>();
    // Built ahead of the drawer, which looks at manager.drawerButton in each frame and so needs it
    // filled.
    View button = InOfficeSlot(OfficeSlot::Dreams, DrawerButton(manager));
    // The scrim is shared by the manager and the office. Note the two fields called dreamPanel:
    // the office's holds this whole screen, the manager's just the sliding drawer.
    office.mainMenuCanvas->Add(Screen("dreams", Drawer(manager),
        kit::Scrim().Hidden().Into(manager.shadowMask_img, office.shadowMask_img), std::move(button))
                                   .Into(office.dreamPanel));
    Mount(Layer::SubPanel, DreamCard(manager));
    Mount(Layer::Office, Celebration(manager), 40);
}

}  // namespace wm
