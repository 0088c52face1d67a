// The campaign panel and the data panels.
#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sales/batch/SliderCopies.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

constexpr Color idleIcon = Rgb(0x5A6E72), selectedIcon = Rgb(0x00A8FF);

}  // namespace

void MarketingManager::Start() {
    for (int campaign = 0; campaign < campaignCount; ++campaign) {
        // Handlers already on the button are dropped, so that one tap picks the campaign once.
        campaignButtons_[campaign]->onTap.Clear();
        campaignButtons_[campaign]->onTap.Add([this, campaign] { PickCampaign(campaign); });
    }
}

void MarketingManager::MarketingButtonsForFirstTimeSetup() {
    // A refusal may have disabled buttons, and this opens them again for a fresh choice.
    for (const auto& button : campaignButtons_) button->SetUsable(true);
    for (const auto& circle : bigBtnCircleEffects) circle->SetVisible(!Record().isLevel1);
    applyBtncircleEffect->Hide();
    MarkCampaign(std::nullopt);
    Game::Instance->UpdateHeartsUI();
    coinsLeftText->SetText(Grouped(moneyLeftForMarketing));
}

// The unit depends on the campaign: hearts for Internet, coins for the others. CoinPriceOf would
// give 0 for Internet, hence the separate case.
float MarketingManager::CampaignPrice(int campaign) const {
    const RunKind kind = CampaignRun(campaign);
    return kind == RunKind::Internet ? internetAndAll : CoinPriceOf(kind);
}

bool MarketingManager::CanPayFor(int campaign) const {
    const float price = CampaignPrice(campaign);
    // Coins are checked against moneyLeftForMarketing, since during a sale the record still holds
    // the coins from before the batch.
    return CampaignRun(campaign) == RunKind::Internet ? Game::Instance->HasEnoughHearts(price)
                                                      : moneyLeftForMarketing >= price;
}

void MarketingManager::PickCampaign(int campaign) {
    SoundManager::PlaySound(Sound::ButtonClick);
    if (isSelected_.at(campaign)) return;
    if (CanPayFor(campaign)) {
        MarkCampaign(campaign);
    } else {
        RefuseCampaign(campaign);
        // After a refused Papers the circles stay as they are. After another refusal the hint
        // moves on to the apply button, which closes the panel without a purchase while nothing is
        // selected.
        if (CampaignRun(campaign) == RunKind::Papers) return;
    }
    for (const auto& circle : bigBtnCircleEffects) circle->Hide();
    applyBtncircleEffect->Show();
}

void MarketingManager::MarkCampaign(std::optional<int> selected) {
    for (int campaign = 0; campaign < campaignCount; ++campaign) {
        // An empty selection equals no index, so passing nullopt deselects all the campaigns.
        const bool isIt = isSelected_[campaign] = campaign == selected;
        campaignButtons_[campaign]->SetSelected(isIt);
        campaignIcons[campaign]->SetColor(isIt ? selectedIcon : idleIcon);
    }
}

void MarketingManager::RefuseCampaign(int campaign) {
    SoundManager::PlaySound(Sound::LockedBtn);
    const bool lacksHearts = CampaignRun(campaign) == RunKind::Internet;
    if (lacksHearts) {
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");
    } else {
        Dialogues::Instance->MessageBeforNoMoneyMarketingOn();
    }
    // A lack of hearts closes just the third button. A lack of coins closes the second, keeps the
    // third open, and leaves the first open if it can still be paid: with 200,000 coins left and
    // the default prices, the campaign for 100,000 stays available.
    button1->SetUsable(lacksHearts || CanPayFor(0));
    button2->SetUsable(lacksHearts);
    button3->SetUsable(!lacksHearts);
    // A refusal also drops a campaign that was selected earlier.
    MarkCampaign(std::nullopt);
}

void MarketingManager::Apply() {
    Audio().TransitionTo(AudioSnapshot::Normal, 5);
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MenuOut);
    applyBtncircleEffect->Hide();
    // The purchase follows half a second later, and the sale may end in between, so ApplyButton
    // checks the conditions again.
    CallLater("ApplyButton", 0.5f, [this] { ApplyButton(); });
}

void MarketingManager::ApplyButton() {
    SoundManager::PlaySound(Sound::OkButton);
    // With nothing selected the search ends at campaignCount, which the test below rejects.
    const auto campaign = static_cast<int>(ranges::find(isSelected_, true) - isSelected_.begin());
    // A batch gets one campaign, and only while its normal sale is playing. Finish clears
    // marketingOnProgress for the next batch.
    const bool canPromote =
        !marketingOnProgress && SliderCopies::Instance->isCopiesMade && Playing() == RunKind::Normal;
    if (canPromote && campaign < campaignCount && CanPayFor(campaign)) {
        marketingOnProgress = true;
        StartCampaign(campaign);
        EarningPanelAnimOn();
    }
    // The panel closes whether or not a campaign was bought.
    UIManager::Instance->MarketingOff();
}

void MarketingManager::EarningPanelAnimOn() { SlideDataIn(1); }

bool MarketingManager::AreFiguresOffered() const {
    const UIManager& office = *UIManager::Instance;
    // copiesMade keeps its value after a run, which is why the last figures can still be offered.
    return copiesMade > 0 && !office.isPrototyping && !office.isProducing;
}

void MarketingManager::DataOnOff() {
    SoundManager::PlaySound(Sound::NewsNotification);
    if (isDataOpen) return DataOnlyOff();
    // SlideDataIn does not set this flag. A starting run gets it from Settle, so a tap has to set
    // it here.
    isDataOpen = true;
    SlideDataIn(0.8f);
}

void MarketingManager::DataOnlyOff() {
    // The flag is read and cleared in one step, so a second call while the panels are closed moves
    // nothing.
    if (std::exchange(isDataOpen, false)) SlideDataOut({.earnings = 0.1f, .expenses = 0, .date = 1.5f}, 1.3f);
}

void MarketingManager::SlideDataIn(float dateSeconds) {
    // The last run may have left a slide out pending.
    for (Node* panel : {earning_Panel.Get(), expenses_Panel.Get(), date_Panel.Get()}) panel->CancelTweens();
    earning_Panel->MoveXTo(earningsSlide.in, 1.5f).With(Ease::InOutBack);
    expenses_Panel->MoveXTo(expensesSlide.in, 1.5f).With(Ease::InOutBack);
    date_Panel->MoveXTo(dateSlide.in, dateSeconds).With(Ease::InOutQuad);
}

// Finish clears isDataOpen at once but passes delays of 5 to 6 seconds. A tap in that time
// therefore counts as opening, and SlideDataIn cancels the pending slides and keeps the panels in
// view.
void MarketingManager::SlideDataOut(SlideDelays delays, float dateSeconds) {
    earning_Panel->MoveXTo(earningsSlide.out, 1.5f).With(Ease::InOutBack).Delay(delays.earnings);
    expenses_Panel->MoveXTo(expensesSlide.out, 1.5f).With(Ease::InOutBack).Delay(delays.expenses);
    date_Panel->MoveXTo(dateSlide.out, dateSeconds).With(Ease::InOutQuad).Delay(delays.date);
}

}  // namespace wm
