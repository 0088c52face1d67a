#pragma once

#include <array>
#include <vector>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

/// The design workshop. It leads from the frame shape over parts, colours and accessories to the price and the share
/// card, and charges the unit cost on the way. The step it is at is simply the panel that is visible.
class OpenCloseNewBikePanel : public Component {
public:
    static inline Ref<OpenCloseNewBikePanel> Instance;

    Field<Node> shop{"shop"};
    Field<Node> bgShareImage{"bgShareImage"};
    Field<Node> newBikeInfo{"newBikeInfo"};
    Field<Node> newBikeSellingInfo{"newBikeSellingInfo"};
    Field<BikeView> bike{"bike"};  ///< On the podium, from the parts to the price.
    Field<Node> batteryAvatarImage{"batteryAvatarImage"}, engineAvatarImage{"engineAvatarImage"},
        stickersAvatarImage{"stickersAvatarImage"}, fontsAvatarImage{"fontsAvatarImage"};
    std::vector<Ref<Node>> avatarParts;
    Field<Node> frameSetUpContainer{"frameSetUpContainer"};    ///< The whole workshop.
    Field<Node> frameScroll{"frameScroll"};                    ///< The frame step.
    Field<Node> bikeSettingContainer{"bikeSettingContainer"};  ///< All later steps.
    Field<Node> shop_Btn{"shop_Btn"};
    Field<Node> partsTypeBike{"partsTypeBike"};
    Field<Node> colorPicker{"colorPicker"};
    Field<Node> colorBack_Btn{"colorBack_Btn"};
    Field<Node> newBike{"newBike"};  ///< The accessory step.
    Field<Node> sellSetUpNewBike{"sellSetUpNewBike"};
    Field<Node> share_Panel{"share_Panel"};
    Field<Node> forksNextPointArrow{"forksNextPointArrow"}, handlebarNextPointArrow{"handlebarNextPointArrow"},
        brakesNextPointArrow{"brakesNextPointArrow"}, saddleNextPointArrow{"saddleNextPointArrow"},
        gearsNextPointArrow{"gearsNextPointArrow"}, cranksetNextPointArrow{"cranksetNextPointArrow"},
        pedalsNextPointArrow{"pedalsNextPointArrow"};
    Field<Node> partsNextPointArrow2{"partsNextPointArrow2"};
    Field<Node> wellDone_img{"wellDone_img"};

    /// A past model is being produced again. It stays set until the next design starts, for the sales run.
    bool isSellingAgain = false;
    int myOldBikeIndex = 0;

    // Forward.
    void FrameScrollToFrameType();
    void FrameTypeToColorPicker();
    /// Goes on to the colours, unless a supply contract asks for other parts.
    void CheckToggles();
    void ColorPickerToNewBike();
    void NewBikeToSellSetup();
    void SellSetUpToShare();
    void CloseCreatNewBike();

    // Back. None of these refunds anything.
    void SwichFrameTypeToFrameScroll();
    void ColorPickerToFrameType();
    void SwichNewBikeToColorPicer();
    void SwichSellSetUpToNewBike();

    /// Opens the price step for the model that the bike history shows.
    void SellOldBikeAgain();
    void AfterCancelContract();
    void OpenShop();
    void OpenWorkShop();
    /// Prices the chosen alloy, battery and engine, the sticker and the logo.
    void BikeCostTotal();
    /// The success toast, for any screen.
    void WellDoneOnOff();

    // The arrows that lead through the first choice of accessories. Each step runs once.
    void GuideTabOpened(BikePartGroup group);
    void GuideItemPicked(BikePartGroup group);
    /// The arrow at a group's tab. The wheels have none.
    Node* ArrowAt(BikePartGroup group) const;

    void ForkNextPointArrowOff() { GuideTabOpened(BikePartGroup::Fork); }
    void ForkScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Fork); }
    void HandlebarNextPointArrowOff() { GuideTabOpened(BikePartGroup::Handlebar); }
    void HandlebarScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Handlebar); }
    void BrakesScrollPointArrowOn() { GuideTabOpened(BikePartGroup::Brakes); }
    void BrakesScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Brakes); }
    void SaddleScrollPointArrowOn() { GuideTabOpened(BikePartGroup::Saddle); }
    void SaddleScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Saddle); }
    void GearsScrollPointArrowOn() { GuideTabOpened(BikePartGroup::Gears); }
    void GearsScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Gears); }
    void CranksetScrollPointArrowOn() { GuideTabOpened(BikePartGroup::Crankset); }
    void CranksetScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Crankset); }
    void PedalsScrollPointArrowOn() { GuideTabOpened(BikePartGroup::Pedals); }
    void PedalsScrollPointArrowOff() { GuideItemPicked(BikePartGroup::Pedals); }

private:
    void ShowStep(Node& step);
    void StripBike();
    void StartFirstBike();
    void StartWithParts();
    void LeaveContractParts();
    void EnterColors();
    void OpenPriceStep();
    void OpenShareStep();
    bool TakeGuideStep(BikePartGroup group, bool picked);
    void PointAtFirstGap();
    void EndGuide();

    RoutineId shopSwitch_{};
    /// Two steps for each group: its tab was opened, an item was picked.
    std::array<std::array<bool, 2>, groupCount> partsTut_{};
};

}  // namespace wm
