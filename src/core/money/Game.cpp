/*
 * Loads and saves the record and draws its coins, hearts and fans into the lists of labels that
 * screens fill. A coin reward or charge takes one path: the record changes, the listeners hear of
 * it, the file is written, and UpdateUI redraws. The figures drawn come from CountUp rather than
 * straight from the record, and Update rewrites them between redraws while a count-up runs.
 * Bankruptcy is judged anew at each UpdateUI.
 */
#include "core/money/Game.h"

#include <cmath>
#include <optional>

#include "core/money/CountUp.h"
#include "core/record/SaveData.h"
#include "core/record/SaveNotices.h"
#include "kit/Theme.h"
#include "management/stocks/StockPanelManager.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Label.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

constexpr float lowCoins = 30'000;

// The label's place is tested before the balance, so the grey labels never change colour. For the
// others, 0 gives loss, 30,000 still gives warn, and anything above it gives gain.
Color CoinColor(std::size_t label, float coins) {
    if (label == 12) return Rgb(0x718093);
    if (label == 14 || label == 15) return Rgb(0x7F8FA6);
    if (coins <= 0) return theme::loss;
    return coins <= lowCoins ? theme::warn : theme::gain;
}

// Skips empty places and hidden labels. A label hidden now keeps its old text, so a screen that
// shows it later needs another redraw.
void WriteShown(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) {
        if (label && label->IsShown()) label->SetText(text);
    }
}

}  // namespace

Game::Game() { startOrder = -100; }

void Game::Start() {
    isBankruptMessage = true;
    // UpdateUI reads isBankruptMessage, so the flag must be set before it; a company loaded in
    // debt then gets the message at once.
    UpdateUI();
    if (companyFile == CompanyFile::unreadable) SaveNotices::Instance->CompanyUnreadable();
}

void Game::Update(float seconds) {
    // Advance first, so that the labels get this frame's figures. Only the text is rewritten here;
    // colours wait for DrawFigures.
    CountUp::AdvanceAll(seconds);
    if (CountUp::AnyCounting(&CountUp::Plan::coins)) ShowCoins(CountUp::ShownCoins());
    if (CountUp::AnyCounting(&CountUp::Plan::hearts)) ShowHearts(CountUp::ShownHearts());
}

void Game::OnSceneEnding() {
    if (!CountUp::AnyRunning()) return;
    // Finish before saving, so that whatever the count-ups still put into the record reaches the
    // file.
    CountUp::FinishAll();
    OnSaveGame();
}

void Game::OnSettle() {
    CountUp::BookAll();
    OnSaveGame();
}

bool Game::OnSaveGame() {
    try {
        SerializationManager::Save(Record().savedCompanyName.Text(), Record());
        return true;
    } catch (const std::runtime_error& error) {
        // Only runtime errors count as a failed save; an exception of another kind passes through
        // to the caller.
        LogWarning(std::string("The game was not saved: ") + error.what());
        if (SaveNotices::Instance) SaveNotices::Instance->CannotSaveOnce();
        return false;
    }
}

void Game::SavedLevel() {
    if (!Prefs().Holds<std::string>(savedLevelKey)) {
        // The preferences were lost or set aside, but the companies' files are still there: go on with the newest.
        const std::optional<std::string> newest = SerializationManager::NewestCompany();
        if (!newest) return;
        // Stored so that the next visit finds the name without searching the files.
        Prefs().SetString(savedLevelKey, *newest);
    }
    levelToLoad = Prefs().GetString(savedLevelKey);
    OnLoadGame();
}

void Game::OnLoadGame() {
    companyFile = LoadCompany(levelToLoad);
    // A first company's file was written from the menu.
    Record().isMainMenu = false;
}

// A charge is a negative reward: a price of 500 reaches the listeners as -500.
void Game::UseCostCoins(float amount) { RewardCoins(-amount); }

void Game::RewardCoins(float amount) {
    Record().coinsCost += amount;
    // Comes after the record has changed, so that a listener reading the balance sees the new one.
    PassOnCoins(amount);
    SaveAndRedraw();
}

void Game::RewardHearts(float amount) {
    Record().heartAmount += amount;
    SaveAndRedraw();
}

void Game::SaveAndRedraw() {
    OnSaveGame();
    UpdateUI();
}

// A price equal to the balance can be paid.
bool Game::HasEnoughCoins(float amount) const { return amount <= Record().coinsCost; }

bool Game::HasEnoughHearts(float amount) const { return amount <= CountUp::SpendableHearts(); }

bool Game::CheckFunds(float coinPrice, float heartPrice) const {
    const bool hasCoins = HasEnoughCoins(coinPrice);
    if (hasCoins && HasEnoughHearts(heartPrice)) return true;
    // Reaching this line with hasCoins true means that the hearts fell short, so hasCoins alone
    // picks the message.
    Dialogues::Instance->MessageMinimumNoMoneyHeartsOn(hasCoins ? "Secretary_NoHearts" : "Secretary_NoMoney");
    return false;
}

void Game::CoinsPercentage(float percentage) {
    // Dividing by -100 turns the share into a loss: 10 percent of 2,000 adds -200 and leaves
    // 1,800.
    Record().coinsCost += Record().coinsCost * percentage / -100;
    UpdateUI();
}

void Game::UpdateTotalCoins() { Record().coinsCost -= bikeCost; }

void Game::PassOnCoins(float change) {
    if (change != 0 && Instance) Instance->onCoinsChanged(change);
}

void Game::UpdateUI() {
    UpdateBankruptcy();
    DrawFigures();
    StockPanelManager::RefreshCapital();
    if (InfoButtonsManager::Instance) InfoButtonsManager::Instance->InsuranceUpdate();
}

void Game::UpdateBankruptcy() {
    // Exactly 0 is not debt, although CoinColor already draws it as a loss.
    const bool isInDebt = Record().coinsCost < 0;
    // A sale under way may yet put things right.
    if (isInDebt && MarketingManager::Instance && MarketingManager::Instance->isSelling) return;
    isBankrupt = isInDebt;
    bankruptImg->SetVisible(isBankrupt);
    // The flag is not cleared here, so while it stays set, each redraw in debt calls this again.
    if (isBankrupt && isBankruptMessage) UIManager::Instance->MessageBeforBankruptInvestorsOn();
}

void Game::DrawFigures() {
    ShowCoins(CountUp::ShownCoins());
    for (std::size_t index = 0; index < allCostCoinsUIText.size(); ++index) {
        const Ref<Label>& label = allCostCoinsUIText[index];
        // The colour follows the record's balance even while the text still shows a passing
        // figure.
        if (label && label->IsShown()) label->SetColor(CoinColor(index, Record().coinsCost));
    }
    WriteShown(bikeCostUIText, "$" + Shortest(bikeCost));
    WriteShown(fansUIText, Grouped(Record().fans));
    UpdateHeartsUI();
}

void Game::UpdateHeartsUI() { ShowHearts(CountUp::ShownHearts()); }

void Game::ShowCoins(float coins) { WriteShown(allCostCoinsUIText, Grouped(coins)); }

void Game::ShowHearts(float hearts) { WriteShown(heartsUIText, Grouped(hearts)); }

std::string Game::ChangeNumber(double amount) {
    constexpr std::pair<double, const char*> units[] = {{1e12, "Q"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    // Units run from the largest down and the first that fits wins: 2,500,000 misses Q and B, then
    // 2.5 is floored to "2M". Amounts below 1,000, negative ones included, match no unit and go on
    // without a letter.
    for (const auto& [unit, letter] : units) {
        if (amount >= unit) return FixedDecimals(std::floor(amount / unit), 0) + letter;
    }
    return OptionalDecimals(amount, 6);
}

}  // namespace wm
