/*
 * Sets up the rewards part of the game and holds the looks its screens share. BuildRewardsScreens
 * links the managers, fills the box lists and then mounts the screens on their layers, in that
 * order, so that links and lists are in place when the views are built. It must run only once,
 * since the lists are appended to. The colour ramps and particle effects are plain builders that
 * keep no state between calls.
 */
#include "rewards/screens/RewardsScreens.h"

#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/OfficeSlots.h"
#include "platform/formats/Numbers.h"
#include "rewards/boxes/ItemChanceSystem.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/boxes/TierShop.h"
#include "rewards/offers/DailyDealsTimer.h"
#include "rewards/offers/FreeBackpackTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/screens/RewardsViews.h"
#include "rewards/services/CrashReportStartup.h"
#include "rewards/services/GameServices.h"
#include "rewards/services/NotificationManager.h"
#include "rewards/videos/AdsInitializer.h"
#include "rewards/videos/InterstitialAds.h"
#include "rewards/videos/RewardedAds.h"

namespace wm {
namespace {

// The place in buyBackpackItems and mainPanelItems equals the kind, and the lookup with
// freeBoxKind relies on that. A box of 8 hours would get the label 8h and a time of 8 * 60 = 480
// minutes.
void StockBoxes(OffersManager& offers, ItemChanceSystem& slots) {
    for (int kind = 0; kind < std::ssize(boxesOnSale); ++kind) {
        const BoxOnSale& box = boxesOnSale[kind];
        const std::string picture = BoxPicture(kind);
        const CountRange gold = BoxKindOf(kind).boughtGold;
        const std::string amount = Compact(gold.low) + " – " + Compact(gold.high);
        offers.buyBackpackItems.push_back({picture, box.hearts, box.coinsPicture, "rewards/hearts-few", amount, kind});
        offers.mainPanelItems.push_back({picture, BoxKindOf(kind).slotName, std::to_string(box.hoursInSlot) + "h",
            box.hoursInSlot * 60, amount, box.hearts, box.coinsPicture, kind});
        if (kind < soldBoxKinds) slots.chanceItems.push_back({picture, BoxKindOf(kind).slotName});
    }
    slots.tutIcon = offers.buyBackpackItems[freeBoxKind].Icon;
    // Must follow the loop, which fills chanceItems.
    slots.CalculateWeightsAndIndices();
}

}  // namespace

const Ramp& RampOf(CardSort sort) {
    static constexpr Ramp amber{Rgb(0xFFC24D), Rgb(0xFF741F), Rgb(0xB8400A)};
    // Static, because the function returns a reference into the array. The order must follow
    // CardSort.
    static constexpr Ramp ramps[cardSortCount] = {
        theme::volt, theme::coral, theme::teal, theme::blue, theme::violet, amber, theme::steel};
    return ramps[static_cast<int>(sort)];
}

const Ramp& RampOfBox(int kind) {
    // Each box kind borrows the colours of a card sort, so kind must lie from 0 to 4. The returned
    // reference points into the array in RampOf and not into this local one.
    constexpr CardSort likeCard[] = {
        CardSort::Casual, CardSort::Epic, CardSort::Rare, CardSort::Legend, CardSort::Heart};
    return RampOf(likeCard[kind]);
}

View Twinkles(Vec2 area, float perSecond, Color color) {
    // With lives of 0.8 to 1.4 seconds, a rate of 5 keeps about 5 * 1.1 = 5.5 sparkles in view.
    return New<Emitter>(ParticleStyle{.pictures = {"core/fx-sparkle"},
                            .colors = {color},
                            .rate = perSecond,
                            .life = {0.8f, 1.4f},
                            .speed = {4, 20},
                            .size = {20, 44},
                            .spin = {-60, 60},
                            .area = area,
                            .fadeIn = 0.4f,
                            .fadeOut = 0.5f})
        .Floating();
}

View Fountain(std::string picture) {
    // Throws 8 pictures at once and 14 per second for 1.4 seconds, about 27 in all. They leave
    // within 30 degrees of straight up, and gravity pulls them back; the fastest rise about 800 *
    // 800 / 2200 = 291 units.
    return New<Emitter>(ParticleStyle{.pictures = {std::move(picture)},
                            .burst = 8,
                            .rate = 14,
                            .duration = 1.4f,
                            .life = {0.8f, 1.2f},
                            .speed = {450, 800},
                            .angle = {60, 120},
                            .size = {44, 68},
                            .spin = {-200, 200},
                            .gravity = {0, -1100}})
        .Floating()
        .Hidden();
}

View Spotlit(Color light, float darkness) {
    return Stack(kit::Scrim(darkness), kit::Glow(light.WithAlpha(0.55f), {2200, 1500}).Floating()).Fill();
}

void BuildRewardsScreens() {
    OffersManager& offers = The<OffersManager>();
    offers.dailyDealsTimer = &The<DailyDealsTimer>();
    offers.freeBackpackTimer = &The<FreeBackpackTimer>();
    offers.rewardsTimer = &The<RewardsTimer>();
    offers.pushNotification = &The<NotificationManager>();
    offers.upgradeItemsSystem = &The<UpgradeItemsSystem>();
    offers.rocketSaveLoadData = &The<RocketSaveLoadData>();
    offers.shopCardItems = {{"icons/coins-medium", "rewards/hearts-few", "icons/coin", "icons/heart"}};
    StockBoxes(offers, The<ItemChanceSystem>());
    The<RareShop>();
    The<EpicShop>();
    The<LegendShop>();

    The<GameServices>();
    The<AdManager>();
    The<AdsInitializer>().rewardedAds = &The<RewardedAds>();
    The<AdsInitializer>().interstitialAds = &The<InterstitialAds>();

    // The canvas must exist by now, as the button is added to it right away. Building the button
    // also fills freeBackpack_Btn in UIManager.
    The<UIManager>().staticUiCanvas->Add(InOfficeSlot(OfficeSlot::Backpack, FreeBackpackButton()));
    Mount(Layer::Panel, WheelPanel());
    Mount(Layer::Panel, ScoresWindow());
    Mount(Layer::Panel, GalleryWindow());
    Mount(Layer::SubPanel, BoxPreviewHolder());
    Mount(Layer::SubPanel, FlyingBoxHolder());
    Mount(Layer::Reveal, RevealPanel());
    Mount(Layer::Reveal, RatePrompt());
    Mount(Layer::Reveal, UpdateNotice());
    Mount(Layer::Toast, NotificationToast());
    Mount(Layer::Overlay, ShareCard());
    Mount(Layer::Overlay, VideoScreen());
}

void StartCrashReporting() { The<CrashReportStartup>(); }

}  // namespace wm
