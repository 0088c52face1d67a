#pragma once

#include <array>
#include <string_view>

#include "expansion/lab/RocketLab.h"
#include "expansion/lab/RocketLaunch.h"
#include "expansion/lab/RocketProduction.h"
#include "expansion/lab/SpaceportConstruction.h"
#include "expansion/rockets/AvatarSprites.h"
#include "platform/scene/Color.h"

namespace wm {

class RocketContract;

/// Carries the rocket canvas and its menu. Four parts run what the canvas shows: the lab, the rocket's production,
/// the spaceport's construction and the launches; callers name the part they mean, `rockets.launch.Refuel()`.
class RocketLabManager : public RocketComponent {
public:
    /// Places in `allMainMenu_btns`.
    enum MenuEntry { exitEntry, launchEntry, labEntry, mailEntry, mapEntry, spaceportEntry, financeEntry, menuEntries };

    static inline Ref<RocketLabManager> Instance;

    RocketLab& lab = Make<RocketLab>();
    RocketProduction& production = Make<RocketProduction>();
    SpaceportConstruction& spaceport = Make<SpaceportConstruction>();
    RocketLaunch& launch = Make<RocketLaunch>();

    const AvatarSprites& avatarSprites = RocketPictures();
    Field<RocketContract> rocketContract{"rocketContract"};
    Fields<Button, menuEntries> allMainMenu_btns{"allMainMenu_btns"};
    Field<Node> noMoreContracts_Box{"noMoreContracts_Box"};
    Field<Label> notice_txt{"notice_txt"};

    // The menu.
    void MainBtnsSetUpOnStart();
    void NoSpaceComanyRegisteridMessage();
    static Color HexToColor(std::string_view hex);
    /// Flashes the notice box and gives its label to be filled.
    Label& Notice();
    /// Locks the menu during a launch.
    void SetMenuUsable(bool usable);

    // What the office, the world map, the catalogue and the spaceport sites ask of the canvas; the canvas's own views
    // and parts name the part.
    Field<Node>& launchTypePanel = launch.launchTypePanel;
    bool& isEndStarBaseBuild = spaceport.isEndStarBaseBuild;
    void SelectYourLaunchTypeOff() { launch.SelectYourLaunchTypeOff(); }
    void RocketTypePossibility(int scrollIndex) { lab.RocketTypePossibility(scrollIndex); }
    void StartStarBaseBuild() { spaceport.StartStarBaseBuild(); }
    void SelectedSraBase() { spaceport.SelectedSraBase(); }
    void StarBaseOff() { spaceport.StarBaseOff(); }

private:
    void OnShown() override;
};

}  // namespace wm
