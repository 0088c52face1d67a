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
        FieldGroup<Gauge> itemLevelSlider{"itemLevelSlider"}, upgradeReusabilitySlider{"upgradeReusabilitySlider"},
            upgradePayloadSlider{"upgradePayloadSlider"}, upgradeAltitudeSlider{"upgradeAltitudeSlider"},
            upgradeRelaibilityIndexSlider{"upgradeRelaibilityIndexSlider"};
    };

    static inline Ref<UpgradeItemsSystem> Instance;

    /// Starts with the catalogue that the game ships.
    UpgradeItemsSystem();

    RocketItemData rocketItemsData;
    /// The model that the lab works on.
    int rocketIndex = 0;

    Field<Label> rocketModelName_txt{"rocketModelName_txt"}, rocketInvestPriceCoins_txt{"rocketInvestPriceCoins_txt"},
        rocketInvestPriceHearts_txt{"rocketInvestPriceHearts_txt"};
    FieldGroup<ReliabilityGauge> chanceOfSuccessSlider{"chanceOfSuccessSlider"};

    FieldGroup<UpgradeGauges> partGauges{"partGauges"};
    Field<Label> levelUp_txt{"levelUp_txt"}, level_txt{"level_txt"};
    Field<Animator> rocketIcon_anim{"rocketIcon_anim"};

    Field<Node> upgradePanel2{"upgradePanel2"};
    FieldGroup<UpgradeGauges> confirmGauges{"confirmGauges"};
    Field<Label> levelUp_txt2{"levelUp_txt2"}, upgradeFill_txt2{"upgradeFill_txt2"}, cardName_txt2{"cardName_txt2"};
    Field<Image> avatarSprite2{"avatarSprite2"};

    Field<Node> upgradePanel3{"upgradePanel3"};
    FieldGroup<UpgradeGauges> resultGauges{"resultGauges"};
    Field<Graphic> upgradeFill_img{"upgradeFill_img"};
    Field<Label> upgradeFill_txt3{"upgradeFill_txt3"}, cardName_txt3{"cardName_txt3"};
    Field<Image> avatarSprite3{"avatarSprite3"};

    void RocketTypeUpdateUI();
    void ChanceSliderValue(int index);
    void ItemSlidesound();
    static std::string FormatNumber(float num);
};

}  // namespace wm
