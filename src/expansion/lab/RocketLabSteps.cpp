// The lab's steps from naming to production: what each shows, and where back and next lead.
#include "expansion/lab/RocketLab.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace wm {
namespace {

// Moves the player through the lab's views, from naming through the parts, skins, fonts, color and
// scale to production. A step first calls Furnish, which hides the other views and lays out the
// shared furniture, then shows its own view and binds the back and next buttons. Those bindings
// are the only record of the route, so a step that forgets one leaves the button on its former
// target. The model being worked on is read from LabModel at the time of use.
constexpr std::array partInfoKeys{"FirstStageInfo", "SecondStageInfo", "EngineInfo", "WingsInfo", "PayloadInfo"};

// Cancels a slide still under way, so that quick taps on the tabs do not leave two tweens working
// on one panel.
void SlideTab(Node& panel, bool open) {
    panel.CancelTweens();
    panel.ScaleXTo(open ? 1 : 0, open ? 0.5f : 0.3f);
}

}  // namespace

void RocketLab::Furnish(unsigned furniture, const Node& view) {
    // A view still waiting in PresentSoon is dropped, or it would appear over the one being opened
    // now.
    StopRoutine(presenting_);
    for (const Ref<Node>& other : std::initializer_list<Ref<Node>>{rocketTypePanel, rocketNamePanel,
             rocketFirstStagePanel, rocketSecondStagePanel, rocketEnginePanel, rocketWingPanel, rocketPayloadPanel,
             skeensPanel, fontsPanel, colorPanel, scalePanel, rocketLabManager->production.productionPanel}) {
        // The requested view is left as it is, neither hidden nor shown; showing it is up to the
        // caller.
        if (other != &view) other->Hide();
    }
    // These are for the view itself to bring back.
    invest_btn->Hide();
    skeenFontBuy_btn->Hide();
    RocketProduction& production = rocketLabManager->production;
    production.speedUpTimer_btn->Hide();
    production.ShowWelders(false);
    // Production leaves the pieces partly filled, so they are filled up again for the views that
    // show a whole rocket.
    production.ShowBuilt(1);

    const std::pair<Furniture, Ref<Node>> pieces[] = {{typeLight, rocketType_Light}, {avatarLight, rocketAvatar_Light},
        {tabs, infoUI}, {infoTab, info_btn}, {typeFigures, overviewPanel}, {partDescription, descriptionDataPanel},
        {partDescription, budget}, {largeRocket, rocketItemsAvatars}, {statBars, bottomLineSliders},
        {backButton, rocketBack_btn}, {nextButton, rocketNext_btn}};
    // One flag can govern several nodes, as partDescription does with the description and the
    // budget. A piece whose flag is missing is hidden, so nothing is carried over from the last
    // view.
    for (const auto& [piece, node] : pieces) node->SetVisible((furniture & piece) != 0);
    ShowTab(false);
}

void RocketLab::Present(Node& view, std::string_view header, Action back) {
    rocketType_txt->SetText(header);
    rocketBack_btn->onTap.Replace(std::move(back));
    view.Show();
}

// Shows the view a tenth of a second later and keeps the handle, so that the next Furnish can call
// it off. The header is held as a view of its text and the panel by reference, so both must
// outlive the delay.
void RocketLab::PresentSoon(Node& view, std::string_view header, const Action& back) {
    presenting_ = After(0.1f, [this, &view, header, back] { Present(view, header, back); });
}

// The padlock replaces the arrow as a picture; the step stays bound to the button either way.
void RocketLab::LeadNextTo(Action step, bool padlocked) {
    rocketNext_btn->onTap.Replace(std::move(step));
    nextPadlock->SetVisible(padlocked);
    nextArrow->SetVisible(!padlocked);
}

// Marks the tab buttons without sliding the panels, unlike ShowTab.
void RocketLab::SelectOverviewTab() {
    overview_btn->SetSelected(true);
    info_btn->SetSelected(false);
}

void RocketLab::ShowTab(bool info) {
    overview_btn->SetSelected(!info);
    info_btn->SetSelected(info);
    SlideTab(*overviewPanel, !info);
    SlideTab(*overviewUpgradePanel, !info);
    SlideTab(*infoPanel, info);
}

void RocketLab::OverviewPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick2);
    ShowTab(false);
}

// Picks the text by the view that is showing. With neither the type panel nor a part on screen,
// the old text stays.
void RocketLab::InfoPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick2);
    ShowTab(true);
    if (rocketTypePanel->IsShown()) {
        info_txt->SetText(Phrase("MainRocketInfo"));
    } else if (const std::optional<RocketPart> part = ShownPart()) {
        // The keys stand in the order of the part indexes, so a new or moved part needs the same
        // change here and in PartPanel.
        info_txt->SetText(Phrase(partInfoKeys.at(IndexOf(*part))));
    }
}

Node& RocketLab::PartPanel(RocketPart part) const {
    const std::array inOrder{
        &rocketFirstStagePanel, &rocketSecondStagePanel, &rocketEnginePanel, &rocketWingPanel, &rocketPayloadPanel};
    // The array holds pointers to the panel fields, hence the double dereference. An index outside
    // the list throws instead of reading past it.
    return **inOrder.at(IndexOf(part));
}

// Furnish leaves at most one part panel showing, so the first match is the answer. While a part
// waits in PresentSoon there may be none.
std::optional<RocketPart> RocketLab::ShownPart() const {
    for (const RocketPart part : rocketParts) {
        if (PartPanel(part).IsShown()) return part;
    }
    return std::nullopt;
}

void RocketLab::RocketNameOn() {
    SoundManager::PlaySound(Sound::BikePartsOn);
    // The next button is left out of the furniture and stays hidden, although its step is bound
    // below.
    Furnish(avatarLight | backButton, *rocketNamePanel);
    rocketBack_btn->onTap.Replace([this] { RocketTypeOn(); });
    LeadNextTo([this] { FirstStage(); });
    rocketNamePanel->Show();
}

// Serves every part. The first one saves the rocket and appears at once; a later one appears after
// a short delay, and its back button opens the part before it, so repeated taps walk back to the
// first.
void RocketLab::OpenPart(RocketPart part) {
    SoundManager::PlaySound(Sound::ButtonClick);
    const std::optional<RocketPart> previous = NeighbourOf(LabModel(), part, -1);
    if (!previous) rocketSaveLoadData->SaveRocketData();

    Furnish(typeLight | tabs | infoTab | partDescription | statBars | backButton | nextButton, PartPanel(part));
    OverviewPanelOn();
    if (previous) {
        PresentSoon(PartPanel(part), PartName(part), [this, previous] { OpenPart(*previous); });
        return;
    }
    upgradeItemsSystem->rocketModelName_txt->SetText(LabModel().modelName);
    // An invested rocket goes back to the choice of type instead of the naming step.
    Present(PartPanel(part), PartName(part), [this] { LabModel().isInvested ? RocketTypeOn() : RocketNameOn(); });
}

void RocketLab::TurnToChoice(int list, int page, float delay) {
    // A rocket not yet produced keeps the page its list is on. The list is looked up when the
    // delay ends, so the lambda needs just the two numbers.
    if (LabModel().isProduced) After(delay, [this, list, page] { partsScrollSnap.at(list)->GoToPanel(page); });
}

void RocketLab::Skeens() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Furnish(avatarLight | largeRocket | statBars | backButton | nextButton, *skeensPanel);
    drawMyProductionRocket->DrawRocket(upgradeItemsSystem->rocketIndex);
    // Comes after DrawRocket, so that the fresh drawing cannot undo it.
    drawMyProductionRocket->skeen->Show();
    // Before the view is shown, which chooses whatever page its list is on.
    TurnToChoice(skinList, LabModel().skeenData.selectedItemIndex, 0.3f);
    Present(*skeensPanel, "Skins", [this] { Payload(); });
}

void RocketLab::Fonts() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Furnish(avatarLight | largeRocket | statBars | backButton | nextButton, *fontsPanel);
    drawMyProductionRocket->ShowLettering(true);
    // The view appears after 0.1 seconds and the list turns at 0.4, so here the panel is already
    // showing.
    TurnToChoice(fontList, LabModel().fontData.selectedItemIndex, 0.4f);
    PresentSoon(*fontsPanel, "Fonts", [this] { Skeens(); });
}

void RocketLab::ColorPanelOn() {
    // Opening the view is enough to count the color as set, and this is saved before the player
    // picks anything.
    LabModel().isColorSet = true;
    rocketSaveLoadData->SaveRocketData();
    Furnish(avatarLight | largeRocket | backButton | nextButton, *colorPanel);
    drawMyProductionRocket->wings->SetVisible(LabModel().isWingsExist);
    Present(*colorPanel, "Color", [this] { Fonts(); });
    LeadNextTo([this] { Scale(); });
}

void RocketLab::Scale() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Furnish(avatarLight | largeRocket | backButton | nextButton, *scalePanel);
    Present(*scalePanel, "Scale", [this] { ColorPanelOn(); });
    // The choice is made on the tap, not when the view opens: a produced rocket leaves the lab,
    // any other goes into production.
    LeadNextTo([this] { LabModel().isProduced ? RocketLabOff() : Production(); });
}

void RocketLab::Production() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Node& view = *rocketLabManager->production.productionPanel;
    Furnish(avatarLight | largeRocket | statBars | nextButton, view);
    drawMyProductionRocket->DrawRocket(upgradeItemsSystem->rocketIndex);
    drawMyProductionRocket->skeen->Show();
    Present(view, "Production", [this] { RocketTypeOn(); });
    LeadNextTo([this] { RocketLabOff(); });
    // Has to follow Furnish, which hides the speed-up button and the welders and fills the rocket
    // up.
    if (!LabModel().isProduced) rocketLabManager->production.Resume();
}

}  // namespace wm
