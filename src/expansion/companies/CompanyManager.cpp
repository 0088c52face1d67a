/*
 * Founds, shows and sells a company, using the record fields its charter points to. Coins and
 * hearts go through the one shared till, which books them at the end of a count-up. The exists
 * flag decides which half of the page is shown, so it changes before ShowPage.
 */
#include "expansion/companies/CompanyManager.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/companies/CompanyRules.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace wm {

// `running` is captured by reference and written later, so it must outlive the count-up; the
// callers pass members.
void CompanyTill::Charge(bool& running, float coins, float hearts, Action then) {
    countUp.Start({.seconds = company::chargeSeconds,
        .coins = coins,
        .hearts = hearts,
        // Here, not afterwards, so that a save that fails cannot leave the panel without its way out.
        .book =
            [this, &running] {
                running = false;
                exit_Btn->Show();
            },
        .then = std::move(then)});
    running = true;
    exit_Btn->Hide();
}

bool CompanyManager::Exists() const { return Record().*charter_.exists; }

void CompanyManager::ShowPage() {
    offer->SetVisible(!Exists());
    companyInfo->SetVisible(Exists());
    if (!Exists()) return savedCompanyNameText->SetText(Phrase(charter_.titleKey));
    inputBtn->Hide();
    savedCompanyNameText->SetText((Record().*charter_.name).Text());
    ShowFigures();
}

void CompanyManager::CompanyNameUpdate() {
    ShowPage();
    if (Exists()) Review();
}

void CompanyManager::OnSaveName() {
    // Nothing is written when the company exists already or the price cannot be paid.
    if (Exists() || !CompanyTill::Instance->countUp.Afford(company::foundingCoins, company::foundingHearts)) return;
    // Costs are passed as negative amounts, the proceeds of a sale as positive ones.
    CompanyTill::Instance->Charge(isNameOn, -company::foundingCoins, -company::foundingHearts);
    Record().*charter_.exists = true;
    Record().*charter_.name = companyName->GetText();
    ShowPage();
    SaveAndCelebrate();
}

void CompanyManager::Sell(const Action& windUp) {
    if (!Exists()) return;
    CompanyTill::Instance->Charge(isSellCompany, company::saleCoins, company::saleHearts);
    Record().*charter_.exists = false;
    // Clears the figures before the save, so that the sale and the cleared figures are stored
    // together.
    windUp();
    companyName->SetTextSilently("");
    ShowPage();
    Game::Instance->OnSaveGame();
}

void CompanyManager::SaveAndCelebrate() {
    Game::Instance->OnSaveGame();
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
}

}  // namespace wm
