#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

// What the parts of the rocket canvas show, hide and move: one struct for each part.
namespace wm {

class Ascent;
class DrawMyRocket;

struct LabWidgets {
    /// Places in `partsScrollSnap`, which has one for each step from the first stage to the fonts.
    static constexpr int skinList = 5, fontList = 6;

    Field<Node> rocketLabPanel{"rocketLabPanel"};
    Field<Node> rocketLaunch_bg{"rocketLaunch_bg"};  ///< The menu and its scenery.

    // The views, of which one is shown at a time.
    Field<Node> rocketTypePanel{"rocketTypePanel"}, rocketNamePanel{"rocketNamePanel"};
    Field<Node> rocketFirstStagePanel{"rocketFirstStagePanel"}, rocketSecondStagePanel{"rocketSecondStagePanel"},
        rocketEnginePanel{"rocketEnginePanel"}, rocketWingPanel{"rocketWingPanel"},
        rocketPayloadPanel{"rocketPayloadPanel"};
    Field<Node> skeensPanel{"skeensPanel"}, fontsPanel{"fontsPanel"}, colorPanel{"colorPanel"},
        scalePanel{"scalePanel"};

    // The furniture around them.
    Field<Label> rocketType_txt{"rocketType_txt"};
    Field<Button> rocketBack_btn{"rocketBack_btn"}, rocketNext_btn{"rocketNext_btn"}, invest_btn{"invest_btn"},
        skeenFontBuy_btn{"skeenFontBuy_btn"};
    Field<Node> nextPadlock{"nextPadlock"}, nextArrow{"nextArrow"};
    Field<Node> infoUI{"infoUI"}, overviewPanel{"overviewPanel"}, overviewUpgradePanel{"overviewUpgradePanel"},
        infoPanel{"infoPanel"};
    Field<Button> overview_btn{"overview_btn"}, info_btn{"info_btn"};
    Field<Label> info_txt{"info_txt"};
    Field<Node> bottomLineSliders{"bottomLineSliders"}, budget{"budget"}, descriptionDataPanel{"descriptionDataPanel"},
        rocketItemsAvatars{"rocketItemsAvatars"};
    Field<Node> rocketType_Light{"rocketType_Light"}, rocketAvatar_Light{"rocketAvatar_Light"};
    Field<Node> warningMessage{"warningMessage"};

    std::vector<Ref<DrawMyRocket>> drawMyRocketType;
    /// The large rocket of every step from the skins on.
    Field<DrawMyRocket> drawMyProductionRocket{"drawMyProductionRocket"};
    std::array<Ref<PagedScrollList>, fontList + 1> partsScrollSnap;
};

struct ProductionWidgets {
    Field<Node> productionPanel{"productionPanel"}, rocketProductionPanel{"rocketProductionPanel"};
    /// The part images, and on each the welders that move along with its fill.
    Fields<Image, 4> rocketItems{"rocketItems"};
    Fields<Node, 4> rocketItemFirstStageVfx{"rocketItemFirstStageVfx"};
    Field<Emitter> vfxRocketFSZvarka1{"vfxRocketFSZvarka1"}, vfxRocketFSZvarka2{"vfxRocketFSZvarka2"},
        vfxRocketSSZvarka1{"vfxRocketSSZvarka1"}, vfxRocketSSZvarka2{"vfxRocketSSZvarka2"},
        vfxRocketPZvarka{"vfxRocketPZvarka"};
    Field<Label> statusTimer_txt{"statusTimer_txt"};
    Field<Button> speedUpTimer_btn{"speedUpTimer_btn"};
};

struct SpaceportWidgets {
    static constexpr float craneAway = -1500, craneAtTower = -100;

    Field<Node> rocketMainPanel_bg{"rocketMainPanel_bg"};
    /// Everything that stands at the pad; its origin is on the ground under the rocket.
    Field<Node> starBase{"starBase"};
    Field<Image> starBase_img{"starBase_img"};
    static constexpr std::array starBase_sprite{"expansion/site-0", "expansion/site-1", "expansion/site-2"};
    Field<Node> starBaseFlag{"starBaseFlag"}, starBase_redLight{"starBase_redLight"};
    Field<Node> starBaseCrane{"starBaseCrane"}, starBase_lulka{"starBase_lulka"}, cradleSparks{"cradleSparks"};
    Field<Emitter> vfxLulkaZvarka1{"vfxLulkaZvarka1"}, vfxLulkaZvarka2{"vfxLulkaZvarka2"};

    Field<Node> starBasePanel{"starBasePanel"};
    Field<Button> starBaseBlackBg_btn{"starBaseBlackBg_btn"}, starBaseMenu_btn{"starBaseMenu_btn"};
    Field<Node> starBaseHint{"starBaseHint"};
};

struct LaunchWidgets {
    Field<Node> launchTypePanel{"launchTypePanel"}, SelectedRocketData_Panel{"SelectedRocketData_Panel"};
    Field<Button> launchTypeBlackBg_btn{"launchTypeBlackBg_btn"};
    std::vector<Ref<Label>> launchScrollModelName_txts, currentLaunch_txt;

    /// How far from the pad the transport and its crane wait, out of sight.
    static constexpr float offStage = 1500;

    Field<DrawMyRocket> drawMyLaunchRocket{"drawMyLaunchRocket"};
    Field<Ascent> ascent{"ascent"};
    /// `fullRocket` lies inside `rocket` and turns about its own tail.
    Field<Node> rocket{"rocket"}, fullRocket{"fullRocket"}, rocketTransport{"rocketTransport"}, padCrane{"padCrane"};
    Fields<Node, 2> transportLights{"transportLights"};
    Field<Node> padSmoke{"padSmoke"}, padFire{"padFire"}, padGlow{"padGlow"}, starBaseLight{"starBaseLight"},
        lightYellow{"lightYellow"}, myCompanyName_txt{"myCompanyName_txt"};
    Field<Node> startFire_vfx{"startFire_vfx"}, rocketExplosion{"rocketExplosion"};
    Field<Animator> launchShakeUI_anim{"launchShakeUI_anim"};

    Field<Node> myRocketLaunchPanel{"myRocketLaunchPanel"}, reFuel{"reFuel"},
        warningMissonFailed_txt{"warningMissonFailed_txt"};
    Field<Graphic> reFuelFill_img{"reFuelFill_img"}, infoFill_img{"infoFill_img"},
        infoAltitudeFill_img{"infoAltitudeFill_img"}, infoSpeedFill_img{"infoSpeedFill_img"};
    Field<Button> reFuel_btn{"reFuel_btn"};
    Field<Label> infoDynemic_txt{"infoDynemic_txt"}, infoAltitude_txt{"infoAltitude_txt"},
        infoSpeed_txt{"infoSpeed_txt"}, countDownTimer_txt{"countDownTimer_txt"}, t_Time_txt{"t_Time_txt"};
};

}  // namespace wm
