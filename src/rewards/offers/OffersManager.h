#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"
#include "rewards/boxes/BoxRules.h"
#include "rewards/boxes/CardFace.h"
#include "rewards/boxes/PrizeTiers.h"
#include "rewards/offers/OfferItems.h"

namespace wm {

class DailyDealsTimer;
class FreeBackpackTimer;
class NotificationManager;
class RewardsTimer;
class RocketSaveLoadData;
class UpgradeItemsSystem;

/// The daily deal, the rocket-card offers and the chance boxes, and the count-ups that pay them and the finance
/// panel's exchanges.
class OffersManager : public Component, public PartTierLookups {
public:
    static inline Ref<OffersManager> Instance;

    Field<DailyDealsTimer> dailyDealsTimer{"dailyDealsTimer"};
    Field<FreeBackpackTimer> freeBackpackTimer{"freeBackpackTimer"};
    Field<RewardsTimer> rewardsTimer{"rewardsTimer"};
    Field<NotificationManager> pushNotification{"pushNotification"};
    Field<UpgradeItemsSystem> upgradeItemsSystem{"upgradeItemsSystem"};
    Field<RocketSaveLoadData> rocketSaveLoadData{"rocketSaveLoadData"};

    /// At each opening of the finance panel.
    void Initialize();
    static std::string FormatNumber(float value);

    // Grants. Flipping a flag queues one; it counts up for three seconds, is booked, and the flag flips back. A box's
    // own coins and hearts are booked with the box instead, and only counted up at their cue: their flags stay put.
    bool isRocketCard_DailyOffer_CanChargeHearts = false;
    bool isFreeCoinsCollected = true;
    bool isFreeHeartCollected = true;
    bool isFreeBackpackCoinsCollected = true;
    bool isFreeBackpackHeartsCollected = true;
    bool isBuyBackpackCollected = true;
    bool isCoinsBuy1MAds = false;
    bool isCoinsBuy1M = false;
    bool isCoinsBuy10M = false;
    bool isCoinsBuy50M = false;
    bool isCoinsBuy100M = false;

    /// Starts the queued grants now and not at the next frame, so that the hearts they cost are spoken for.
    void StartQueuedGrants();

    // The daily deal and the rocket-card offers.
    FieldGroup<GiftWidgets> goldHeartCard{"goldHeartCard"};
    FieldGroup<std::array<RocketOffer, 2>> RocketCard{"RocketCard"};
    std::vector<ShopCardItems> shopCardItems;
    int heartChanceIndex = 10;  ///< A roll of 0 to 100 below this makes the deal hearts.
    int random_Heart_Index = 0;
    int random_Reward_Amount = 0;

    void SpeenNewGoldCardAfter24Hour();
    void ActivateCard();
    void DeActivateCard();
    void CheckStatusGoldHeartCard();
    /// 1 for coins, 0 for hearts.
    void CollectGoldHeart(int index);
    void ActivateRocketCards(int index);
    void DeActivateRocketCards(int index);
    /// Why the rocket offers are shut: there is no rocket company, or today's offer is gone.
    static const char* RocketLockReason();
    void CollectRocketCard(int index);
    static int X_Number_dailyOffer(int index);
    static int rocketItemPrice_dailyOffer(int index);

    // The free box.
    FieldGroup<GiftWidgets> freeBackpackBtn{"freeBackpackBtn"};
    bool isBuyFreeBackpack = false;

    void AcivateFreeBackpackBtn();
    void DeacivateFreeBackpackBtn();
    void DeacivateFreeBackpackBtnOnStart();
    void CollectFreeBackpack();

    // Buying a box.
    std::vector<BuyBackpackItems> buyBackpackItems;
    std::vector<DRMainPanelItems> mainPanelItems;
    Fields<Button, soldBoxKinds> mainBackpackBtns{"mainBackpackBtns"};
    Fields<Node, soldBoxKinds> mainBackpackCoinEffects{"mainBackpackCoinEffects"};
    Fields<Button, boxSlotCount> backpack_btns{"backpack_btns"};
    Field<Node> smallRewardUI_Parent{"smallRewardUI_Parent"};
    Field<Button> smallClaimRewardPanel_Shadow{"smallClaimRewardPanel_Shadow"};
    int priceForOpenNow = 0;
    bool isBuyBackpack = false;

    void OnBuyBackpack(int kind);
    void Shop_BackpeckPanel_On(int kind);
    BoxPreview& InstantiateSmallClaimRewardPanel();
    void SmallClaimRewardPanelOn();
    void SmallClaimRewardPanelOff();
    void BuyBackpack(int kind);

    // What the open box still holds.
    int goldCardAmount = 1;
    int heartCardAmount = 0;
    int casualCardAmount = 0, rareCardAmount = 0, epicCardAmount = 0, legendCardAmount = 0;
    int rocketCardAmount = 0;
    int cardsTotal = 0;
    bool isRocketCardAvailible = false;
    /// A roll of 0 to 100 below these makes the box lucky in that tier.
    int casualChanceIndex = 10, rareChanceIndex = 10, epicChanceIndex = 10, legendChanceIndex = 10;

    // The reveal.
    FieldGroup<RevealWidgets> bigClaimRewardPanel_Parent{"bigClaimRewardPanel_Parent"};
    Field<Node> cardItemsParent{"cardItemsParent"};
    Field<Node> cardLayoutParent{"cardLayoutParent"};
    int tapIndex = 1;  ///< 1 before the summary, 0 after it.
    int goldCardSum = 0;
    int heartCardSum = 0;
    int xNumber = 0;  ///< Upgrade cards on the last rocket card.

    void BigRewardPanelOn(int kind, int slot);
    /// One tap: the next card, then the summary, then the close.
    void BigRewardPanelOff(int kind, int slot);
    void DrawGoldCards(int kind);
    void DrawHeartCards(int kind);
    void DrawRocketCards(int kind);
    void BackpackAnim();
    Node& InstantiateGoldCard() { return InstantiateCard(CardSort::Gold); }
    Node& InstantiateGoldCard2() { return InstantiateSummaryCard(CardSort::Gold); }
    Node& InstantiateHeartCard() { return InstantiateCard(CardSort::Heart); }
    Node& InstantiateHeartCard2() { return InstantiateSummaryCard(CardSort::Heart); }
    Node& InstantiateRocketCard() { return InstantiateCard(CardSort::Rocket); }
    Node& InstantiateRocketCard2() { return InstantiateSummaryCard(CardSort::Rocket); }

    // Part cards. Each tier keeps the groups that have something left to give, their count, and its pick among them.
    using Item = CardFace;
    std::vector<PrizeGroup> casualArrayItems, rareArrayItems, epicArrayItems, legendArrayItems;
    int availibleCasualArrayAmount = 0, availibleRareArrayAmount = 0;
    int availibleEpicArrayAmount = 0, availibleLegendArrayAmount = 0;
    int casual_Index = 0, rare_Index = 0, epic_Index = 0, legend_Index = 0;

    void Get_Casual_Index() { PickGroup(Rarity::Casual); }
    void Get_Rare_Index() { PickGroup(Rarity::Rare); }
    void Get_Epic_Index() { PickGroup(Rarity::Epic); }
    void Get_Legend_Index() { PickGroup(Rarity::Legend); }
    void PurchaseAvailibleCasualItem() { GrantPartCard(Rarity::Casual); }
    void PurchaseAvailibleRareItem() { GrantPartCard(Rarity::Rare); }
    void PurchaseAvailibleEpicItem() { GrantPartCard(Rarity::Epic); }
    void PurchaseAvailibleLegendItem() { GrantPartCard(Rarity::Legend); }
    void DrawCasualCards() { PurchaseAvailibleCasualItem(); }
    void DrawRareCards() { PurchaseAvailibleRareItem(); }
    void DrawEpicCards() { PurchaseAvailibleEpicItem(); }
    void DrawLegendCards() { PurchaseAvailibleLegendItem(); }
    void AddCasualItem(std::string picture, CardText name) {
        ShowCard(CardSort::Casual, {std::move(picture), std::move(name)});
    }
    void AddRareItem(std::string picture, CardText name) {
        ShowCard(CardSort::Rare, {std::move(picture), std::move(name)});
    }
    void AddEpicItem(std::string picture, CardText name) {
        ShowCard(CardSort::Epic, {std::move(picture), std::move(name)});
    }
    void AddLegendItem(std::string picture, CardText name) {
        ShowCard(CardSort::Legend, {std::move(picture), std::move(name)});
    }
    Node& InstantiateCasualCard() { return InstantiateCard(CardSort::Casual); }
    Node& InstantiateCasualCard2() { return InstantiateSummaryCard(CardSort::Casual); }
    Node& InstantiateRareCard() { return InstantiateCard(CardSort::Rare); }
    Node& InstantiateRareCard2() { return InstantiateSummaryCard(CardSort::Rare); }
    Node& InstantiateEpicCard() { return InstantiateCard(CardSort::Epic); }
    Node& InstantiateEpicCard2() { return InstantiateSummaryCard(CardSort::Epic); }
    Node& InstantiateLegendCard() { return InstantiateCard(CardSort::Legend); }
    Node& InstantiateLegendCard2() { return InstantiateSummaryCard(CardSort::Legend); }

private:
    struct Grant;
    using GrantFlag = bool OffersManager::*;
    static constexpr int grantCount = 11;
    static constexpr const char* dealAmountKey = "Random_Reward_Amount";

    /// The members of one tier.
    struct Tier {
        std::vector<PrizeGroup>& groups;
        int& groupCount;
        int& pick;
        int& cards;
        int& luckThreshold;
    };

    void Start() override;
    void Update(float seconds) override;
    void OnSceneEnding() override;

    static const std::array<Grant, grantCount>& Grants();
    void StartGrant(const Grant& grant, CountUp& countUp, bool isBooked = false);
    CountUp& CountUpOf(GrantFlag flag);
    /// Books a box's grant along with the box; `Queue` lets it count up.
    void BookWithBox(GrantFlag flag);
    void Queue(GrantFlag flag);
    void QueueLater(GrantFlag flag, float seconds, Node& effect);

    void ActivateDeals();
    void ReloadRocketData();
    void AddRocketUpgrades(int cards);

    Tier TierOf(Rarity rarity);
    void PickGroup(Rarity rarity);
    void GrantPartCard(Rarity rarity);

    void DrawContents(int kind, BoxPreview& preview);
    /// Draws, and grants, all that the box holds.
    void DrawAll(int kind);
    void ResetBox();
    void OpenReveal(int kind, int slot, const std::string& picture);
    void EmptySlot(int slot);
    int& CardsLeftOf(CardSort sort);
    std::optional<CardSort> NextCard();
    void DrawCard(CardSort sort, int kind);
    void ShowCard(CardSort sort, CardFace face);
    Node& InstantiateCard(CardSort sort);
    Node& InstantiateSummaryCard(CardSort sort);
    void PresentCard(CardSort sort);
    void ShowSummary();
    void CloseReveal(int kind);
    void PayBoughtBox(int kind);
    void SettleOpenBox();
    void IgnoreTapsFor(float seconds);
    void PulseCaption(const char* key);
    void StopCaption();

    std::array<CountUp, grantCount> countUps_;
    Ref<BoxPreview> preview_;
    std::optional<int> openKind_;  ///< Set while a reveal is open.
    CardFace face_;                ///< Of the card drawn last.
    /// A card of the open box, drawn and granted the moment the box was paid for, so that no end of the game can part
    /// the price from the goods. Its tap shows it, and only then is its prize announced.
    struct DrawnCard {
        CardSort sort;
        CardFace face;
        std::function<void()> announce = {};
    };
    std::vector<DrawnCard> drawn_;
    std::size_t shownCards_ = 0;
    RoutineId tapPause_{};
    /// Grants that are earned and wait for their cue.
    std::vector<GrantFlag> promised_;
};

}  // namespace wm
