/*
 * Draws the account sheet from the save record and handles the exchange of hearts for coins. Other
 * code changes the record and then calls for a redraw, which also refreshes the bank button, the
 * dreams and the stock capital. An exchange does not pay out here: a short routine shows the coin
 * effect, raises a flag on the offers manager and tells it to start its queued grants.
 */
#include "office/finance/InfoPanel.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "kit/Theme.h"
#include "management/dreams/DreamsManager.h"
#include "management/stocks/StockPanelManager.h"
#include "office/finance/FinanceRules.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/videos/RewardedAds.h"

namespace wm {
namespace {

/// The offers manager books each of `heartPacks` once its flag is raised.
constexpr std::array packGrants{&OffersManager::isCoinsBuy1M, &OffersManager::isCoinsBuy10M,
    &OffersManager::isCoinsBuy50M, &OffersManager::isCoinsBuy100M};
constexpr Color earningTint = Rgb(0xDCDDFF);
constexpr Color bankOpenTint = Rgb(0x8C7AE6), bankShutTint = Rgb(0x7F8FA6);

void Write(const InfoPanel::Figure& figure, const std::string& text) {
    for (const Ref<Label>& label : figure) label->SetText(text);
}

}  // namespace

void InfoPanel::Start() {
    UpdateInfoUI();
    LoanOn();
}

void InfoPanel::UpdateInfoUI() {
    SaveData& record = Record();
    // Leftover loan figures are cleared before anything is written. A loan still being counted in
    // is spared, or its amounts would be wiped during the count.
    if (!record.isLoan && !isBankLoan()) record.bankLoanAmount = record.monthlyLoanPayment = 0;

    Write(rentText, MinusDollars(record.rent));
    Write(salaryText, MinusDollars(record.salary));
    Write(monthlyPaymentLoanInfoText, MinusDollars(record.monthlyLoanPayment));
    Write(insuranceText, MinusDollars(record.insuranceBadNewsPayment));
    Write(totalExpenceText,
        MinusDollars(record.rent + record.salary + record.monthlyLoanPayment + record.insuranceBadNewsPayment));

    Write(passiveIncomeText, PlusDollars(record.passiveIncomeTotal));
    Write(totalIncomeText, PlusDollars(record.totalEarning));
    // Only the total income changes colour, with the loss colour for a negative total; 0 keeps the
    // normal tint.
    for (const Ref<Label>& label : totalIncomeText)
        label->SetColor(record.totalEarning < 0 ? theme::loss : earningTint);

    Write(totalBudgetText, Grouped(record.coinsCost));
    Write(eHeartsText, Grouped(record.heartAmount));
    Write(fansText, Grouped(record.fans));
    loanText->SetText(Grouped(record.bankLoanAmount));

    DrawBankButton();
    // The terms are redrawn only while their button is shown, so a change in the figures does not
    // leave them out of date.
    if (record.isLoan && payOffBtn->IsShown()) ShowRepaymentTerms();
    DreamsManager::Instance->BigDreamUpdate();
    StockPanelManager::RefreshCapital();
}

void InfoPanel::DrawBankButton() {
    const SaveData& record = Record();
    shadowPointLifght_img->SetVisible(!record.isBankTut && record.isBankReady);
    bankButtonArrow->SetVisible(!record.isBankTut);
    // Debt alone is not enough: the badge stays away while a loan runs or is being counted in.
    bankBadge->SetVisible(record.coinsCost < 0 && !record.isLoan && !isBankLoan());

    // A loan cannot be repaid out of the coins that the batch is being sized against.
    const bool isOpen = !(record.isLoan && UIManager::Instance->isSliderCopiesOn);
    infoButtons.at(0)->SetUsable(isOpen);
    bankButtonGround->SetColor(isOpen ? bankOpenTint : bankShutTint);
}

void InfoPanel::TotalIncome(float amount) {
    Record().totalEarning += amount;
    UpdateInfoUI();
}

void InfoPanel::ButtonClick() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
}

void InfoPanel::Exchange(int pack) {
    // A raised flag means this pack's grant is still waiting, so another press is ignored. An
    // index outside the table throws here, which is why the later plain indexing needs no check.
    if (*OffersManager::Instance.*packGrants.at(pack)) return;
    // Hearts promised to exchanges that have not yet been handed over count as spent. With 150
    // hearts, a second press on the 100-heart pack within 0.3 seconds asks for 200 and is refused.
    if (!Game::Instance->HasEnoughHearts(heartsOnCounter_ + finance::heartPacks.at(pack).hearts)) {
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    }
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    StartRoutine(PourCoins(pack, packGrants[pack], finance::heartPacks[pack].hearts));
}

void InfoPanel::Free1M_Ads() {
    ButtonClick();
    // The request is marked before the video is asked for, and Free1MOn clears it when it pays.
    isFree1M = true;
    RewardedAds::Instance->PlayRewardedVideoAdWithDelay();
}

void InfoPanel::Free1MOn() {
    isFree1M = false;
    // No hearts are reserved, and the free coins have a flag of their own, apart from that of the
    // first pack.
    StartRoutine(PourCoins(freeCoinsEffect, &OffersManager::isCoinsBuy1MAds, 0));
}

Routine InfoPanel::PourCoins(int effect, bool OffersManager::*grant, float hearts) {
    heartsOnCounter_ += hearts;
    co_await Seconds(0.3f);
    // The reservation ends just as the grant is handed on, and must be lowered by the amount that
    // was added, since several exchanges can share this sum.
    heartsOnCounter_ -= hearts;
    vfx_Coins[effect]->Show();
    *OffersManager::Instance.*grant = true;
    // The flag has to be raised before this call, so that the manager finds the grant in its
    // queue.
    OffersManager::Instance->StartQueuedGrants();
    // The effect stays for 2.7 seconds, which makes the whole routine last 3.
    co_await Seconds(2.7f);
    vfx_Coins[effect]->Hide();
}

}  // namespace wm
