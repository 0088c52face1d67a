// The end of a run.
#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/text/BikeName.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "kit/Motion.h"
#include "management/calendar/Expences.h"
#include "management/stocks/StockPanelManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/news/News.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sales/batch/SliderCopies.h"
#include "sales/contracts/Partners.h"
#include "sales/history/CalendarDateText.h"
#include "sales/history/History.h"
#include "sales/run/MarketingManager.h"
#include "sales/run/SaleRules.h"

namespace wm {
namespace {

/// The step by which the press will comment on a sale; empty when it has nothing to say.
Action PressReaction(float profit) {
    constexpr float headlineProfit = 10'000'000;
    constexpr int lastBadNews = 3;
    const bool isEstablished = Record().isLevel3;
    // The steps are returned, not run, because MarketNewsOn delays them.
    if (profit <= 0 && !isEstablished) return [] { News::Instance->MarketBedNetralNewsMix(Rng().Range(0, 2)); };
    if (profit <= 0) {
        return [] {
            Record().marketBadNewsIndex = lastBadNews;
            News::Instance->MarketNegativeBlockNewsOn();
        };
    }
    // On level 3 a gain passes without comment, and the empty action tells the caller to schedule
    // nothing.
    if (isEstablished) return {};
    if (!News::Instance->isEconomyUp) return [] { News::Instance->MarketPositiveBlockNewsOn(); };
    // Size matters only when the economy is up: a profit of 12 million gets this step, while in a
    // downturn the line above has already answered.
    if (profit >= headlineProfit) return [] { News::Instance->MarketNeutralBlockNewsOn(); };
    return [] {
        // The economy was up when this step was chosen, so it speaks only if that has changed
        // during the delay, and then subject to the draw.
        if (Rng().Range(0, 2) == 0 && !News::Instance->isEconomyUp) News::Instance->MarketPositiveBlockNewsOn();
    };
}

}  // namespace

// Fans, unsold bikes, the contract and hearts go into the record first, so that the save in
// EarningPanelOff includes them.
void MarketingManager::Finish(RunKind kind) {
    StateOf(kind).isCompleted = true;
    progress = 0;
    // From here TakeCoins replaces the base with the record's coins, which still date from before
    // the batch. Nothing between this line and the booking in EarningPanelOff may therefore raise
    // onCoinsChanged.
    isSelling = isDataOpen = marketingOnProgress = false;
    SliderCopies::Instance->isCopiesMade = false;

    InfoPanel::Instance->TotalIncome(incomeOne);
    Record().fans += FansOf(kind);
    // A batch of 100 with 80 sold adds 20.
    Record().unSoldBikesAmount += copiesMade - StateOf(kind).sold;
    if (kind == RunKind::Contract || kind == RunKind::Resale) OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    if (kind == RunKind::Contract) CloseContract();

    HeartOff();
    EarningPanelOff();

    if (kind == RunKind::Contract) {
        After(5, [] { News::Instance->MarketContractBlockNewsOn(); });
    } else if (kind == RunKind::Resale) {
        UIManager::Instance->SparksAnimOn();
        UIManager::Instance->StoresAnimOff();
    } else {
        MarketNewsOn();
        // With the takings just saved, so that no end of the game keeps the coins of a sale without its model.
        MyBikesImageSetup();
    }
}

void MarketingManager::CloseContract() {
    vfxController::Instance->FxCoins();
    // When no partner comes back, no message is shown.
    if (const auto partner = DeliverContract(Record())) ContractCloseNotification(*partner);
}

void MarketingManager::HeartOff() {
    heartAnim->Trigger("HeartOff");
    heartFx->Hide();
    // The record gains whole hearts, so a result of 4.6 adds 5.
    Record().heartAmount += static_cast<float>(RoundToInt(heartAmount));
    heartText->SetText(Shortest(Record().heartAmount));
}

void MarketingManager::EarningPanelOff() {
    // The long delays leave the figures on screen for about five seconds. A run that starts
    // meanwhile cancels them in SlideDataIn.
    SlideDataOut({.earnings = 5.5f, .expenses = 5, .date = 6}, 1.5f);
    // StartCampaign stopped this timer; other runs simply set it again.
    Expences::Instance->fansTimer = true;
    particle_1->Show();

    // The office closes the sale first: it reports the coins as they stood before this result.
    UIManager::Instance->OnStartButtonsActiveOn();
    UIManager::Instance->MessageBeforSellingCloseOn();
    // The production cost and any campaign price have already left tempCoinsCost, so subtracting
    // moneySpent here would charge it twice.
    Record().coinsCost = incomeOverAll + tempCoinsCost - taxes;
    Expences::Instance->isTimerAllowed = true;
    Game::Instance->OnSaveGame();
    Game::Instance->UpdateUI();
    StockPanelManager::RefreshCapital();
}

void MarketingManager::MarketNewsOn() {
    constexpr int lastQuietLap = 3;
    if (Record().currentLap <= lastQuietLap) return;
    // The reaction is chosen now from this run's profit, because another run could overwrite
    // incomeOne within the seven seconds.
    if (Action reaction = PressReaction(incomeOne)) After(7, std::move(reaction));
}

void MarketingManager::ContractCloseNotification(int index) { StartRoutine(AnnounceDelivery(index)); }

Routine MarketingManager::AnnounceDelivery(int partner) {
    co_await Seconds(1.5f);
    SoundManager::PlaySound(Sound::MessageOff);
    // A partner without an entry in logoTextures makes this throw.
    logoSprite->SetPicture(logoTextures.at(partner));
    contractMessagePanel->Show();
    contractMessagePanel->SetScale(0);
    kit::PopIn(*contractMessagePanel, 0.5f);
    // The message starts to shrink after 3 seconds and is gone at 3.5, so hiding the panel at 4
    // cuts nothing off.
    kit::PopOut(*contractMessagePanel, 0.5f).Delay(3);
    co_await Seconds(4);
    contractMessagePanel->Hide();
}

void MarketingManager::MyBikesImageSetup() {
    const OpenCloseNewBikePanel& workshop = *OpenCloseNewBikePanel::Instance;
    // Settle clears the other kinds' sales, so the sum of the four equals the sales of the kind
    // just played. Contracts and resales are left out because Finish does not come here for them.
    const ModelSale sale{
        .name = *BikeName::bikeName,
        .date = CalendarDateText(),
        .made = Record().copiesToDevelop,
        .sold = copiesSoldDefault + copiesSold1 + copiesSold2 + copiesSold3,
        .productionCost = moneySpent,
        .profit = incomeOne,
        .defaultColor = ColorToHex(Color),
    };
    // A model sold again replaces its own entry in the history instead of adding a second one.
    if (workshop.isSellingAgain) {
        WriteModel(Record(), workshop.myOldBikeIndex, sale);
    } else {
        AddModel(Record(), sale);
    }
    // The save in EarningPanelOff came before the model was written, so the model needs its own.
    Game::Instance->OnSaveGame();
}

}  // namespace wm
