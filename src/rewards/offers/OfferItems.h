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
    Field<Button> button;
    Field<Graphic> face;
    Field<Node> readyDecoration;
    Field<Image> picture;
    Field<Label> caption;
    Field<Label> state;
    Field<Node> coinEffect;
    Field<Node> heartEffect;
};

struct RocketOffer {
    Field<Button> button;
    Field<Label> companyName;
    Field<Label> caption;
    Field<Label> count;
    Field<Label> price;
    Field<Node> lock;
    int cards = 0;
    int hearts = 0;
};

/// The preview of a box. It is made anew each time, and carries this.
class BoxPreview : public Component {
public:
    Field<Label> title;
    Field<Image> picture;
    Field<Image> coinsPicture;
    Field<Label> coins;
    std::array<Field<Label>, 4> partCounts;  ///< By rarity.
    Field<Label> rocketCount;
    Field<Button> buyButton;
    Field<Label> price;
    Field<Button> closeButton;
    // For a box that waits in a slot.
    Field<Node> countdown;
    Field<Image> countdownIcon;
    Field<Label> countdownText;
};

struct RevealWidgets {
    Field<Button> button;  ///< The whole screen.
    Field<Node> box;
    Field<Image> boxPicture;
    Field<Label> cardsLeft;
    Field<Label> caption;
    Field<Node> summaryHint;
};

}  // namespace wm
