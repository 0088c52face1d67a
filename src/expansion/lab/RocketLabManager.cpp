// The canvas itself, its menu, and the lab's type view with the investment.
#include "expansion/lab/RocketLabManager.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/finance/InfoPanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

void RocketLabManager::Start() { ClearFlightDisplay(); }

void RocketLabManager::OnShown() {
    if (isLaunching_) EndCutOffLaunch();
    CheckProductionSoon();
    MainBtnsSetUpOnStart();
    Restart(missionTicks_, T_Time_StateUpdater());
    Restart(siteTicks_, StarBaseTimerStateUpdater());
    StarBaseUpdater();
    // The player left while the crane was still on its way to the first site.
    if (Record().starBaseAmount > 0 && !Record().isStarBaseBuilded && isEndStarBaseBuild) StartStarBaseBuild();
    rocketContract->ContractRocketUpdaater();
}

void RocketLabManager::OnHidden() {
    // The launch's steps end with the canvas, and a refuel is paid for only if the rocket flies on.
    if (isLaunching_) fuel_.Drop();
}

void RocketLabManager::Restart(RoutineId& slot, Routine routine) {
    StopRoutine(slot);
    slot = StartRoutine(std::move(routine));
}

Label& RocketLabManager::Notice() {
    SoundManager::PlaySound(Sound::LockedBtn);
    Flash(*noMoreContracts_Box);
    return *notice_txt;
}

Color RocketLabManager::HexToColor(std::string_view hex) { return DrawMyRocket::HexToColor(hex); }

void RocketLabManager::MainBtnsSetUpOnStart() {
    // The company may be founded while this menu stays open, so it is looked for at every tap.
    const auto bind = [this](MenuEntry entry, void (RocketLabManager::*open)()) {
        allMainMenu_btns[entry]->onTap.Replace(
            [this, open] { Record().isRocketCompanyName ? (this->*open)() : NoSpaceComanyRegisteridMessage(); });
    };
    After(0.3f, [bind] {
        bind(launchEntry, &RocketLabManager::SelectYourLaunchTypeOn);
        bind(labEntry, &RocketLabManager::RocketLabOn);
        bind(spaceportEntry, &RocketLabManager::StarBasePanelOn);
    });
}

void RocketLabManager::NoSpaceComanyRegisteridMessage() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->SpaceCompanyNotPurchasedYetOn();
}

void RocketLabManager::RocketLabOn() {
    After(0.3f, [this] {
        rocketLabPanel->Show();
        rocketLaunch_bg->Hide();
        RocketTypeOn();
    });
}

void RocketLabManager::RocketLabOff() {
    SoundManager::PlaySound(Sound::ButtonClick);
    starBase->SetScale(1);
    rocketLabPanel->Hide();
    rocketLaunch_bg->Show();
    StarBaseUpdater();
    rocketContract->ContractRocketUpdaater();
}

void RocketLabManager::RocketTypeOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    CheckProductionSoon();
    if (launchTypePanel->IsShown()) SelectYourLaunchTypeOff();
    starBase_redLight->CancelTweens();
    myRocketLaunchPanel->Hide();

    Furnish(typeLight | tabs | infoTab | typeFigures | backButton | nextButton, *rocketTypePanel);
    Present(*rocketTypePanel, "Overview", [this] { RocketLabOff(); });
    for (int index = 0; index < std::ssize(drawMyRocketType); ++index) drawMyRocketType[index]->DrawRocket(index);
    upgradeItemsSystem->RocketTypeUpdateUI();
    Game::Instance->UpdateUI();
}

void RocketLabManager::RocketTypePossibility(int scrollIndex) {
    const RocketIndex& model = Model(scrollIndex);
    invest_btn->SetVisible(!model.isInvested);
    bottomLineSliders->SetVisible(model.isInvested);
    if (!model.isInvested) {
        invest_btn->onTap.Replace([this, scrollIndex] { InvestInRocketType(scrollIndex); });
        LeadNextTo([this] { WarningMessageOn(); }, true);
        return;
    }
    if (model.modelName.empty()) {
        LeadNextTo([this] { RocketNameOn(); });
    } else {
        LeadNextTo([this] { isEndProduce ? FirstStage() : Production(); });
    }
    upgradeItemsSystem->ChanceSliderValue(scrollIndex);
}

void RocketLabManager::InvestInRocketType(int index) {
    SoundManager::PlaySound(Sound::ButtonClick2);
    // The button stays a moment longer, and a second tap must not pay again.
    if (Model(index).isInvested) return;

    investment_.Finish();
    const float coins = Model(index).investPriceCoins, hearts = Model(index).investPriceHearts;
    if (!Game::Instance->HasEnoughCoins(coins)) return LowBudgetCoinsMessage();
    if (!Game::Instance->HasEnoughHearts(hearts)) return LowBudgetHeartsMessage();

    investment_.Start(
        {.seconds = 5, .coins = -coins, .hearts = -hearts, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    Model(index).isInvested = true;
    rocketSaveLoadData->SaveRocketData();
    After(0.3f, [this] {
        RocketTypePossibility(0);
        OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    });
}

void RocketLabManager::LowBudgetCoinsMessage() { RefusePurchase("Secretary_NoMoney"); }

void RocketLabManager::LowBudgetHeartsMessage() { RefusePurchase("Secretary_NoHearts"); }

void RocketLabManager::RefusePurchase(const char* phraseKey) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->MessageMinimumNoMoneyHeartsOn(phraseKey);
}

void RocketLabManager::WarningMessageOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    Flash(*warningMessage, {.scaling = 0.2f, .leavesAt = 2.2f, .hiddenAt = 2.4f});
}

}  // namespace wm
