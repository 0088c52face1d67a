// The lab's entry and exit, its type view and the investment.
#include "expansion/lab/RocketLab.h"

#include "core/money/Game.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/DrawMyRocket.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "expansion/spaceport/RocketContract.h"
#include "office/finance/InfoPanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/ui/Button.h"

namespace wm {

// The switch waits 0.3 seconds, then swaps the menu scenery for the lab and opens on its type
// view.
void RocketLab::RocketLabOn() {
    After(0.3f, [this] {
        rocketLabPanel->Show();
        rocketLaunch_bg->Hide();
        RocketTypeOn();
    });
}

// The way back from the type view, which passes it to Present. The pad returns to full scale
// before StarBaseUpdater refreshes it.
void RocketLab::RocketLabOff() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SpaceportConstruction& spaceport = rocketLabManager->spaceport;
    spaceport.starBase->SetScale(1);
    rocketLabPanel->Hide();
    rocketLaunch_bg->Show();
    spaceport.StarBaseUpdater();
    rocketLabManager->rocketContract->ContractRocketUpdaater();
}

void RocketLab::RocketTypeOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    rocketLabManager->production.CheckProductionSoon();
    RocketLaunch& launch = rocketLabManager->launch;
    // The launch picker may still be open from the menu, and is closed only if it is.
    if (launch.launchTypePanel->IsShown()) launch.SelectYourLaunchTypeOff();
    rocketLabManager->spaceport.starBase_redLight->CancelTweens();
    launch.myRocketLaunchPanel->Hide();

    // Each name is a bit of its own, so the list can be joined with |. Whatever is left out, such
    // as largeRocket, gets hidden.
    Furnish(typeLight | tabs | infoTab | typeFigures | backButton | nextButton, *rocketTypePanel);
    Present(*rocketTypePanel, "Overview", [this] { RocketLabOff(); });
    for (int index = 0; index < std::ssize(drawMyRocketType); ++index) drawMyRocketType[index]->DrawRocket(index);
    upgradeItemsSystem->RocketTypeUpdateUI();
    Game::Instance->UpdateUI();
}

// Sets the buttons for the type scrolled to. Without an investment, Next is padlocked and only
// warns; an invested but unnamed model goes to naming, and a named one to its parts or to
// production.
void RocketLab::RocketTypePossibility(int scrollIndex) {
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
        // Looks at isEndProduce when tapped, not when bound, so a production that ends while this
        // view is open is noticed.
        LeadNextTo([this] { rocketLabManager->production.isEndProduce ? FirstStage() : Production(); });
    }
    upgradeItemsSystem->ChanceSliderValue(scrollIndex);
}

void RocketLab::InvestInRocketType(int index) {
    SoundManager::PlaySound(Sound::ButtonClick2);
    // The button stays a moment longer, and a second tap must not pay again.
    if (Model(index).isInvested) return;

    // Finishes any earlier payment before the balances are checked for a new one.
    investment_.Finish();
    const float coins = Model(index).investPriceCoins, hearts = Model(index).investPriceHearts;
    // Both balances are tested before either is charged. When both fall short, only the coins are
    // mentioned.
    if (!Game::Instance->HasEnoughCoins(coins)) return LowBudgetCoinsMessage();
    if (!Game::Instance->HasEnoughHearts(hearts)) return LowBudgetHeartsMessage();

    investment_.Start(
        {.seconds = 5, .coins = -coins, .hearts = -hearts, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    // Set at once rather than at the end of the five-second count, as the check at the top relies
    // on it to stop a second payment.
    Model(index).isInvested = true;
    rocketSaveLoadData->SaveRocketData();
    After(0.3f, [this] {
        RocketTypePossibility(0);
        OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    });
}

void RocketLab::LowBudgetCoinsMessage() { RefusePurchase("Secretary_NoMoney"); }

void RocketLab::LowBudgetHeartsMessage() { RefusePurchase("Secretary_NoHearts"); }

void RocketLab::RefusePurchase(const char* phraseKey) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->MessageMinimumNoMoneyHeartsOn(phraseKey);
}

void RocketLab::WarningMessageOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::LockedBtn);
    // The box starts to leave at 2.2 seconds and takes 0.2 to shrink, which gives the 2.4 at which
    // it is hidden.
    Flash(*warningMessage, {.scaling = 0.2f, .leavesAt = 2.2f, .hiddenAt = 2.4f});
}

}  // namespace wm
