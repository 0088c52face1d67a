// Starting a run and playing it out.
#include "sales/run/MarketingManager.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/calendar/Expences.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/Portable.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/services/Random.h"
#include "platform/ui/Label.h"
#include "sales/batch/SliderCopies.h"
#include "sales/price/Pricing.h"
#include "sales/price/SliderPrice.h"
#include "sales/rating/RatingSystem.h"
#include "sales/run/SaleRules.h"

namespace wm {
namespace {

// Gathers what SettleSale needs at the moment a run starts. Later changes to the record, the news
// or the price do not reach a run that is already settled. With no news about, newsFactor stays
// empty.
Market TodaysMarket(float rating) {
    const SaveData& record = Record();
    const Dialogues& secretary = *Dialogues::Instance;
    return {
        .made = record.copiesToDevelop,
        .unitCost = record.bikeCost,
        .price = record.sellingPrice,
        .rating = rating,
        .salePotential = SliderPrice::Instance->toHighSellingPrice,
        .hasSmallStore = record.isSmallStorePurchased,
        .hasBigStore = record.isBigStorePurchased,
        .newsFactor = secretary.isGoodBadNews ? std::optional(secretary.indexBadGoodNews) : std::nullopt,
        .isLevel2 = record.isLevel2,
        .isLevel3 = record.isLevel3,
        .lap = record.currentLap,
    };
}

}  // namespace

std::optional<RunKind> MarketingManager::Playing() const {
    // A state's index is its RunKind, and an unfinished state marks the run that is playing.
    // Settle finishes the others first, so it leaves one at most.
    const auto run = ranges::find(runs_, false, &RunState::isCompleted);
    return run != runs_.end() ? std::optional(static_cast<RunKind>(run - runs_.begin())) : std::nullopt;
}

void MarketingManager::TakeCoins(float change) {
    // During a sale the base has already lost the production cost, so the change is added to it:
    // 900 and a change of 50 give 950. Outside a sale the base is read afresh from the record.
    tempCoinsCost = isSelling ? tempCoinsCost + change : Record().coinsCost;
    const bool hasBatch = SliderCopies::Instance && SliderCopies::Instance->isCopiesMade;
    if (isSelling || hasBatch) moneyLeftForMarketing += change;
}

void MarketingManager::OnCreated() {
    if (Game::Instance) Listen(Game::Instance->onCoinsChanged, [this](float change) { TakeCoins(change); });
}

void MarketingManager::SellingWithoutMarketing() {
    // Settle reads this field, so it must be set before StartSale. The contract, resale and
    // campaign starts leave it as it is.
    sellingRatingIndex = RatingSystem::Instance->SellingRating();
    StartSale(RunKind::Normal);
}

void MarketingManager::SellingWithContract() { StartSale(RunKind::Contract); }

void MarketingManager::SellingWithDiscount() {
    StartSale(RunKind::Resale);
    // StartSale has just written the production cost into this label, so the zero has to come
    // after it.
    spentMoneyText->SetText("$ 0");
    UIManager::Instance->SparksAnimOff();
    UIManager::Instance->StoresAnimOn();
}

void MarketingManager::StartSale(RunKind kind) {
    isSelling = true;
    After(0.3f, [] { UIManager::Instance->OnSellingStartButtonsOn(); });
    Settle(kind);
    // Settle has just set moneySpent, so the cost can leave the base only now, and before
    // ShowProgress draws the coins.
    tempCoinsCost -= moneySpent;

    particle_1->Hide();
    heartFx->Show();
    heartAnim->Trigger("HeartOn");
    madeBikesText->SetText(Grouped(copiesMade));
    spentMoneyText->SetText(MinusDollars(moneySpent));
    ShowProgress(kind);
    EarningPanelAnimOn();
}

// Replaces the sale in progress with a newly settled run that starts from zero. The production
// cost is not taken again, because StartSale took it from the base already.
void MarketingManager::StartCampaign(int campaign) {
    const RunKind kind = CampaignRun(campaign);
    Expences::Instance->fansTimer = false;
    tempCoinsCost -= CoinPriceOf(kind);
    if (kind == RunKind::Internet) {
        // Hearts leave the record at once, while a price in coins leaves just the base and reaches
        // the record when the run is booked.
        Record().heartAmount -= internetAndAll;
        Game::Instance->UpdateUI();
    }
    Settle(kind);
    ShowProgress(kind);
}

float MarketingManager::CoinPriceOf(RunKind kind) const {
    // The Internet campaign is paid in hearts, so its price in coins is 0, as it is for runs that
    // are no campaign.
    return kind == RunKind::Papers ? papersMags : kind == RunKind::Billboards ? bannersBillboards : 0;
}

void MarketingManager::Settle(RunKind kind) {
    const Market market = TodaysMarket(sellingRatingIndex);
    const SaleResult result = SettleSale(kind, market, Rng());
    // Marks all kinds as completed with nothing sold before this one opens. A campaign thereby
    // ends the sale it grew out of without passing through Finish, so that sale is never booked.
    runs_.fill({});
    StateOf(kind) = {.isCompleted = false, .sold = result.sold};
    progress = 0;
    isDataOpen = true;

    copiesMade = market.made;
    moneySpent = result.productionCost;
    incomeOverAll = result.turnover;
    taxes = result.tax;
    incomeOne = result.profit;
    // Runs that are no campaign share the first slot.
    FansOf(kind) = result.fans;
    heartAmount = result.hearts;
}

int MarketingManager::CalculateHearts(float copiesMade, float copiesSold, int minHearts, int maxHearts) {
    return HeartsForSale(copiesMade, copiesSold, minHearts, maxHearts);
}

void MarketingManager::CalculateTaxes() { taxes = SalesTax(incomeOverAll, moneySpent, Record().copiesToDevelop); }

void MarketingManager::Update(float seconds) {
    const std::optional<RunKind> kind = Playing();
    if (!kind) return;
    Record().fans = std::min(Record().fans, mostFans);
    // Capping at exactly 1 lets the comparison below detect the end, and the labels show the full
    // figures before Finish resets progress.
    progress = std::min(progress + seconds / RunSeconds(*kind), 1.0f);
    ShowProgress(*kind);
    if (progress == 1) Finish(*kind);
}

void MarketingManager::ShowProgress(RunKind kind) {
    // With a base of 900, a turnover of 500 and a tax of 50, the label reads 1,125 halfway and
    // 1,350 at the end, the sum that EarningPanelOff books.
    mainCoinsText->SetText(Grouped(tempCoinsCost + progress * (incomeOverAll - taxes)));
    heartText->SetText(Grouped(Record().heartAmount + progress * heartAmount));
    fansText->SetText(Grouped(Record().fans + progress * FansOf(kind)));
    copiesSoldText->SetText(Grouped(progress * StateOf(kind).sold));
    incomeTuroverText->SetText(Dollars(progress * incomeOverAll));
    taxesText->SetText(MinusDollars(progress * taxes));
    progressBar->SetFill(progress);

    const bool isGain = progress * incomeOne >= 0;
    // A campaign's price in coins counts in full from the start, while the profit grows with
    // progress.
    onBikeEarningsText->SetText(Dollars(progress * incomeOne - CoinPriceOf(kind)));
    onBikeEarningsText->SetColor(isGain ? incomeGreen : lossRed);
    incomeText->SetText(isGain ? marketingIncome : marketingLose);
}

}  // namespace wm
