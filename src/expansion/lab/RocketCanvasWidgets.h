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

    Field<Node> rocketLabPanel;
    Field<Node> rocketLaunch_bg;  ///< The menu and its scenery.

    // The views, of which one is shown at a time.
    Field<Node> rocketTypePanel, rocketNamePanel;
    Field<Node> rocketFirstStagePanel, rocketSecondStagePanel, rocketEnginePanel, rocketWingPanel, rocketPayloadPanel;
    Field<Node> skeensPanel, fontsPanel, colorPanel, scalePanel;

    // The furniture around them.
    Field<Label> rocketType_txt;
    Field<Button> rocketBack_btn, rocketNext_btn, invest_btn, skeenFontBuy_btn;
    Field<Node> nextPadlock, nextArrow;
    Field<Node> infoUI, overviewPanel, overviewUpgradePanel, infoPanel;
    Field<Button> overview_btn, info_btn;
    Field<Label> info_txt;
    Field<Node> bottomLineSliders, budget, descriptionDataPanel, rocketItemsAvatars;
    Field<Node> rocketType_Light, rocketAvatar_Light;
    Field<Node> warningMessage;

    std::vector<Ref<DrawMyRocket>> drawMyRocketType;
    /// The large rocket of every step from the skins on.
    Field<DrawMyRocket> drawMyProductionRocket;
    std::array<Ref<PagedScrollList>, fontList + 1> partsScrollSnap;
};

struct ProductionWidgets {
    Field<Node> productionPanel, rocketProductionPanel;
    /// The part images, and on each the welders that move along with its fill.
    std::array<Field<Image>, 4> rocketItems;
    std::array<Field<Node>, 4> rocketItemFirstStageVfx;
    Field<Emitter> vfxRocketFSZvarka1, vfxRocketFSZvarka2, vfxRocketSSZvarka1, vfxRocketSSZvarka2, vfxRocketPZvarka;
    Field<Label> statusTimer_txt;
    Field<Button> speedUpTimer_btn;
};

struct SpaceportWidgets {
    static constexpr float craneAway = -1500, craneAtTower = -100;

    Field<Node> rocketMainPanel_bg;
    /// Everything that stands at the pad; its origin is on the ground under the rocket.
    Field<Node> starBase;
    Field<Image> starBase_img;
    static constexpr std::array starBase_sprite{"expansion/site-0", "expansion/site-1", "expansion/site-2"};
    Field<Node> starBaseFlag, starBase_redLight;
    Field<Node> starBaseCrane, starBase_lulka, cradleSparks;
    Field<Emitter> vfxLulkaZvarka1, vfxLulkaZvarka2;

    Field<Node> starBasePanel;
    Field<Button> starBaseBlackBg_btn, starBaseMenu_btn;
    Field<Node> starBaseHint;
};

struct LaunchWidgets {
    Field<Node> launchTypePanel, SelectedRocketData_Panel;
    Field<Button> launchTypeBlackBg_btn;
    std::vector<Ref<Label>> launchScrollModelName_txts, currentLaunch_txt;

    /// How far from the pad the transport and its crane wait, out of sight.
    static constexpr float offStage = 1500;

    Field<DrawMyRocket> drawMyLaunchRocket;
    Field<Ascent> ascent;
    /// `fullRocket` lies inside `rocket` and turns about its own tail.
    Field<Node> rocket, fullRocket, rocketTransport, padCrane;
    std::array<Field<Node>, 2> transportLights;
    Field<Node> padSmoke, padFire, padGlow, starBaseLight, lightYellow, myCompanyName_txt;
    Field<Node> startFire_vfx, rocketExplosion;
    Field<Animator> launchShakeUI_anim;

    Field<Node> myRocketLaunchPanel, reFuel, warningMissonFailed_txt;
    Field<Graphic> reFuelFill_img, infoFill_img, infoAltitudeFill_img, infoSpeedFill_img;
    Field<Button> reFuel_btn;
    Field<Label> infoDynemic_txt, infoAltitude_txt, infoSpeed_txt, countDownTimer_txt, t_Time_txt;
};

}  // namespace wm
