#pragma once

#include <string>

#include "expansion/rockets/Gauge.h"
#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketItemData.h"

namespace wm {

/// Holds the rocket catalogue in memory, and the widgets of the lab that show it.
class UpgradeItemsSystem : public RocketComponent {
public:
    /// What the part view, the confirm panel and the result panel each show of an upgrade.
    struct UpgradeGauges {
        Gauge itemLevelSlider, upgradeReusabilitySlider, upgradePayloadSlider, upgradeAltitudeSlider,
            upgradeRelaibilityIndexSlider;
    };

    static inline Ref<UpgradeItemsSystem> Instance;

    /// Starts with the catalogue that the game ships.
    UpgradeItemsSystem();

    RocketItemData rocketItemsData;
    /// The model that the lab works on.
    int rocketIndex = 0;

    Field<Label> rocketModelName_txt, rocketInvestPriceCoins_txt, rocketInvestPriceHearts_txt;
    ReliabilityGauge chanceOfSuccessSlider;

    UpgradeGauges partGauges;
    Field<Label> levelUp_txt, level_txt;
    Field<Animator> rocketIcon_anim;

    Field<Node> upgradePanel2;
    UpgradeGauges confirmGauges;
    Field<Label> levelUp_txt2, upgradeFill_txt2, cardName_txt2;
    Field<Image> avatarSprite2;

    Field<Node> upgradePanel3;
    UpgradeGauges resultGauges;
    Field<Graphic> upgradeFill_img;
    Field<Label> upgradeFill_txt3, cardName_txt3;
    Field<Image> avatarSprite3;

    void RocketTypeUpdateUI();
    void ChanceSliderValue(int index);
    void ItemSlidesound();
    static std::string FormatNumber(float num);
};

}  // namespace wm
