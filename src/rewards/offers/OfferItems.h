#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

// What the screens hand to the offers manager: pictures and prices, and the widgets of its cards.
namespace wm {

struct ShopCardItems {
    std::string Icon_G;  ///< A deal of coins.
    std::string Icon_H;  ///< A deal of hearts.
    std::string Icon_Btn_G;
    std::string Icon_Btn_H;
    int Index = 0;
};

/// A kind of box as the offers page sells it.
struct BuyBackpackItems {
    std::string Icon;
    int PriceForOpenNow = 0;  ///< Hearts.
    std::string CoinsIcon;
    std::string HeartsIcon;
    std::string RewardAmount;
    int Index = 0;
};

/// A kind of box as it waits in a slot.
struct DRMainPanelItems {
    std::string Icon;
    std::string Label;
    std::string TimeLeft;
    int Duration = 0;  ///< Minutes.
    std::string RewardAmount;
    int PriceForOpenNow = 0;
    std::string RewardIcon;  ///< On the gold card of every box of this kind.
    int Index = 0;
};

/// The parts that the daily deal's card and the free box's button have in common.
struct GiftWidgets {
    Field<Button> button{"button"};
    Field<Graphic> face{"face"};
    Field<Node> readyDecoration{"readyDecoration"};
    Field<Image> picture{"picture"};
    Field<Label> caption{"caption"};
    Field<Label> state{"state"};
    Field<Node> coinEffect{"coinEffect"};
    Field<Node> heartEffect{"heartEffect"};
};

struct RocketOffer {
    Field<Button> button{"button"};
    Field<Label> companyName{"companyName"};
    Field<Label> caption{"caption"};
    Field<Label> count{"count"};
    Field<Label> price{"price"};
    Field<Node> lock{"lock"};
    int cards = 0;
    int hearts = 0;
};

/// The preview of a box. It is made anew each time, and carries this.
class BoxPreview : public Component {
public:
    Field<Label> title{"title"};
    Field<Image> picture{"picture"};
    Field<Image> coinsPicture{"coinsPicture"};
    Field<Label> coins{"coins"};
    Fields<Label, 4> partCounts{"partCounts"};  ///< By rarity.
    Field<Label> rocketCount{"rocketCount"};
    Field<Button> buyButton{"buyButton"};
    Field<Label> price{"price"};
    Field<Button> closeButton{"closeButton"};
    // For a box that waits in a slot.
    Field<Node> countdown{"countdown"};
    Field<Image> countdownIcon{"countdownIcon"};
    Field<Label> countdownText{"countdownText"};
};

struct RevealWidgets {
    Field<Button> button{"button"};  ///< The whole screen.
    Field<Node> box{"box"};
    Field<Image> boxPicture{"boxPicture"};
    Field<Label> cardsLeft{"cardsLeft"};
    Field<Label> caption{"caption"};
    Field<Node> summaryHint{"summaryHint"};
};

}  // namespace wm
