// The rocket canvas and its menu.
#include "core/record/SaveData.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/map/MapPanelOnOff.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/screens/ExpansionScreens.h"
#include "expansion/screens/RocketViews.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"

namespace wm {
namespace {

// Keeps only the pointer, so the key must be a string literal or live as long as the button.
// UIManager::Instance is read at the tap, not while the menu is built.
Action OfficeKey(const char* key) {
    return [key] { UIManager::Instance->MouseClick(key); };
}

// The hub button's icon is left empty and the mail picture is added separately, so that mail_img
// can refer to it.
ViewOf<Button> MailButton(RocketContract& contracts) {
    View badge = Panel({.radius = theme::pill, .gloss = true, .shadow = true},
        Text(Into(contracts.mailBadge_txt), text::valueOnDark.Sized(30)))
                     .Size(51)
                     .Into(contracts.mailBadge);
    return kit::HubButton("mail", {}, theme::coral, Phrase("Spaceport_Contracts"), {})
        .With(Picture("icons/mail").Size(88).Anchor(anchor::top, {0, -20}).Into(contracts.mail_img),
            badge.Floating().Anchor(anchor::topRight, {-18, 0}))
        .Into(contracts.contractMail_btn);
}

View CompanyName(RocketLabManager& rockets) {
    return Text({}, text::title.Left().Outlined(theme::blue.lip))
        .Named("company")
        .Size(720, 76)
        .Animated([](Label& label, float) {
            // Checked every frame, so a new name in the record shows without a call; the
            // comparison keeps the same text from being set again each time.
            const std::string& name = Record().rocketCompanyName;
            if (label.PlainText() != name) label.SetText(name);
        })
        .Into(rockets.launch.myCompanyName_txt);
}

// Each button is stored under its own entry of allMainMenu_btns, so its place on the screen
// doesn't matter to the list. Those with an empty action get none here and are reached through
// their fields. The spaceport button goes into two fields, and both mean the same node.
View Menu(RocketLabManager& rockets, RocketContract& contracts) {
    auto& buttons = rockets.allMainMenu_btns;
    View left = Column({.gap = theme::smallGap},
        kit::HubButton("office", "icons/home", theme::blue, Phrase("Spaceport_Office"), OfficeKey("RocketOff"))
            .Into(buttons[rockets.exitEntry]),
        kit::HubButton("finance", "icons/bank", theme::teal, Phrase("Spaceport_Finance"), OfficeKey("InfoOn"))
            .Into(buttons[rockets.financeEntry]));
    View right = Column({.gap = theme::smallGap},
        kit::HubButton("lab", "icons/flask", theme::violet, Phrase("Spaceport_Lab"), {})
            .Into(buttons[rockets.labEntry]),
        kit::HubButton("spaceport", "expansion/tower-icon", theme::teal, Phrase("Spaceport_Sites"), {})
            .With(kit::PointingArrow(kit::Side::Left).Hidden().Into(rockets.spaceport.starBaseHint))
            .Into(buttons[rockets.spaceportEntry], rockets.spaceport.starBaseMenu_btn),
        MailButton(contracts).Into(buttons[rockets.mailEntry]),
        kit::HubButton("land", "icons/globe", theme::blue, Phrase("Spaceport_Map"), [] {
            MapPanelOnOff::Instance->MapPanelOn();
        }).Into(buttons[rockets.mapEntry]));
    View launch = kit::TextButton(
        "launch", Phrase("Spaceport_Launch"), {}, {.icon = "icons/rocket", .textSize = 54, .height = 156})
                      .Width(440)
                      .Into(buttons[rockets.launchEntry]);

    // Locked buttons would only be in the way of the launch.
    auto giveWay = [&rockets](Node& menu, float) {
        // One step per frame, so a full fade takes 1 / 0.05 = 20 frames, and an interrupted fade
        // turns round from where it is.
        menu.SetOpacity(menu.Opacity() + (rockets.launch.IsLaunching() ? -0.05f : 0.05f));
    };
    return Screen("space-menu", left.Anchor(anchor::topLeft, {15, -theme::gap}),
        right.Anchor(anchor::topRight, {-30, -theme::gap}),
        launch.Anchor(anchor::bottomRight, {-theme::gap, theme::gap}))
        .Padding({0, theme::topBarHeight, 0, 0})
        .Animated(giveWay);
}

// The scenery, launch display and menu share rocketLaunch_bg, so hiding that one node clears them
// together. The lab, the sites, the chooser and the notice lie beside it and aren't hidden with
// it.
View RocketCanvas(RocketLabManager& rockets, RocketContract& contracts) {
    View spaceport = Stack(SpaceportScenery(rockets), CompanyName(rockets).Anchor(anchor::topLeft, {228, -156}),
        LaunchDisplay(rockets), Menu(rockets, contracts));
    return Screen("space", spaceport.Fill().Into(rockets.lab.rocketLaunch_bg), LabScreen(rockets), SitesPanel(rockets),
        LaunchChooser(rockets),
        NoticeBox("notice", Picture("icons/rocket").Size(120), Into(rockets.notice_txt))
            .Into(rockets.noMoreContracts_Box))
        .BlockTaps()
        .Hidden()
        .Carry(rockets.lab)
        .Carry(rockets.production)
        .Carry(rockets.spaceport)
        .Carry(rockets.launch)
        .Carry(rockets);
}

}  // namespace

void BuildRocketScreens() {
    // The results of these two calls are dropped: they are made for their effect alone, before the
    // manager is asked for.
    The<UpgradeItemsSystem>();
    The<RocketSaveLoadData>();
    auto& rockets = The<RocketLabManager>();
    auto& contracts = The<RocketContract>();
    // Set before the canvas is built, so the link is in place for the parts built from the
    // manager.
    rockets.rocketContract = &contracts;

    Mount(Layer::Screen, RocketCanvas(rockets, contracts).Into(The<UIManager>().rocket_Canvas));
    Mount(Layer::SubPanel, ContractsPanel(contracts).Into(The<InfoButtonsManager>().contractRocketPanel));
    Mount(Layer::Toast, ContractGreeting(contracts));
}

}  // namespace wm
