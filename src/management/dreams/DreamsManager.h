#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/money/CountUp.h"
#include "management/dreams/DreamRules.h"
#include "platform/scene/Component.h"

namespace wm {

/// The drawer of life goals, on which coins are spent for hearts, and the card from which one is bought.
class DreamsManager : public Component {
public:
    static inline Ref<DreamsManager> Instance;
    static constexpr float openY = -365, closedY = 230;

    bool isDataOpen = false;
    Field<Node> dreamPanel{"dreamPanel"};
    Field<Button> drawerButton{"drawerButton"};
    Field<Node> arrowUp{"arrowUp"}, arrowDown{"arrowDown"};
    Field<Node> dreamIconHandTut_img1{"dreamIconHandTut_img1"}, dreamIconHandTut_img2{"dreamIconHandTut_img2"},
        shadowMask_img{"shadowMask_img"};
    Field<Label> smallDreamAmount{"smallDreamAmount"}, bigDreamAmount{"bigDreamAmount"};

    // The small dreams. The free one is the first of each list; `smallDreamsBtn` holds the others.
    Field<Button> smallFreeDream{"smallFreeDream"};
    Field<Node> smallFreeDreamLight{"smallFreeDreamLight"};
    Fields<Button, dreams::smallCount> arraySmallFreeDreams{"arraySmallFreeDreams"};
    Fields<Node, dreams::smallCount> arraySmallFreeDreamLights{"arraySmallFreeDreamLights"};
    Fields<Graphic, dreams::smallCount> sliderInstanceSmall{"sliderInstanceSmall"};
    std::vector<Ref<Button>> smallDreamsBtn;

    // The chosen big dream.
    Field<Node> smallBigDreamImageBlock{"smallBigDreamImageBlock"};
    Field<Graphic> sliderInstanceBigDream{"sliderInstanceBigDream"};
    Field<Label> smallBigDreamName_txt{"smallBigDreamName_txt"}, smallBigDreamHearts_txt{"smallBigDreamHearts_txt"},
        smallBigDreamMoney_txt{"smallBigDreamMoney_txt"};
    Field<Image> iconSmallBigDreamSprite{"iconSmallBigDreamSprite"};
    Field<Button> smallBigDreamButton{"smallBigDreamButton"};

    // The card.
    Field<Node> bigDreamImageBlock{"bigDreamImageBlock"};
    Field<Node> priceCoin_img{"priceCoin_img"};
    Field<Label> dreamName_txt{"dreamName_txt"}, smallDreamDescription_txt{"smallDreamDescription_txt"},
        bigDreamMoney_txt{"bigDreamMoney_txt"}, bigDreamHearts_txt{"bigDreamHearts_txt"};
    Field<Image> iconBigDreamSprite{"iconBigDreamSprite"};
    Field<Button> bigDreamBuyButton{"bigDreamBuyButton"};

    // The celebration.
    Field<Label> heartText{"heartText"}, coinsText{"coinsText"};
    Field<Animator> heartAnim{"heartAnim"};
    Field<Node> heartFx{"heartFx"};

    /// Shows how near the coins are to each small dream.
    void SliderPriceSetup();
    /// Redraws the chosen big dream.
    void BigDreamUpdate();
    /// Opens or closes the drawer.
    void DataOnOff();
    void SmallDreamButtonClick(int buttonType);
    void BigDreamButtonClick(int buttonType);
    void BuySmallDream();
    void BuyBigDream();
    void ExitBigDreamImage();
    static std::string FormatNumber(float num);
    bool isDreamBought() const { return payment_.IsRunning(); }

private:
    void OnCreated() override;
    void Start() override;
    void OnSceneEnding() override { PayAll(); }
    void OnSettle() override { PayAll(); }
    void OpenDrawer();
    void CloseDrawer();
    void OpenCard(int dream, Action buy);
    void SetFreeDreamTaken(bool taken);
    void SetOnOffer(int index, bool onOffer);
    void ShowCounts();

    void EndDreamTutorial();
    void EndPurchase();
    /// Starts the celebration and queues the dream's payment.
    void HeartBoolOn(int dream);
    Routine HeartBoolOff();
    std::optional<int> NextUnpaid() const;
    void PayNextDream();
    /// Books every dream bought and not yet paid for, the one counting up and those still to begin.
    void PayAll();
    void DreamPaid();
    void HeartCoinsAmountUpdate();

    /// The dream on the card, from its opening until it starts to close.
    std::optional<int> openDream_;
    /// How many purchases of each dream wait for their count-up.
    std::array<int, dreams::count> unpaid_{};
    CountUp payment_;
    RoutineId heartOff_{};
    /// The secretary has told, in this visit, what the first dream is for.
    bool hasToldFirstDream_ = false;
};

}  // namespace wm
