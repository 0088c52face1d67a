#pragma once

#include <string>
#include <vector>

#include "core/money/PartCosts.h"
#include "core/record/SerializationManager.h"
#include "platform/scene/Component.h"

namespace wm {

/// Loads and saves the company, draws its coins, hearts and fans wherever they show, and runs the count-ups.
/// The money itself is in the record.
class Game : public Component, public PartCosts {
public:
    static inline Ref<Game> Instance;

    /// Places in `allCostCoinsUIText`. The first `fixedCoinLabels` are given out by number and may be empty; a screen
    /// appends its label after them. Those at 12, 14 and 15 stay grey whatever the balance.
    static constexpr std::size_t topBarCoinLabel = 0, fixedCoinLabels = 16;

    std::vector<Ref<Label>> allCostCoinsUIText{fixedCoinLabels};
    std::vector<Ref<Label>> bikeCostUIText;
    std::vector<Ref<Label>> fansUIText;
    std::vector<Ref<Label>> heartsUIText;
    Field<Node> bankruptImg{"bankruptImg"};

    std::string levelToLoad;
    /// What the company's file gave at the start of this visit. When it could not be read, whatever the company kept
    /// beside it is left alone.
    CompanyFile companyFile = CompanyFile::missing;
    bool isBankrupt = false;
    /// The investors have yet to call in this visit to the game scene.
    bool isBankruptMessage = true;

    Game();

    /// Writes the whole record. A failed write (a full or read-only disk) is logged, the player is told the first
    /// time, and the game plays on from memory; the last good save stays whole. False when nothing was written.
    bool OnSaveGame();
    void SavedLevel();
    void OnLoadGame();

    // These save and redraw, and pass the change on as `PassOnCoins` does. None tests the balance.
    void UseCostCoins(float amount);
    void RewardCoins(float amount);
    void RewardHearts(float amount);

    bool HasEnoughCoins(float amount) const;
    /// Hearts promised to running count-ups count as spent.
    bool HasEnoughHearts(float amount) const;
    /// True when both prices can be paid; otherwise the secretary says which is short, coins first.
    bool CheckFunds(float coinPrice, float heartPrice = 0) const;
    /// Takes that share of the coins away and redraws, without saving.
    void CoinsPercentage(float percentage);
    /// Charges the unit cost once, with no save and no redraw.
    void UpdateTotalCoins();

    /// The record's coins have moved by this much. Those who keep a figure of their own listen: a running sale adds
    /// it to its base, an open batch panel takes its base, range and money left anew, the dreams their nearness.
    Event<float> onCoinsChanged;
    /// Tells `onCoinsChanged` of a change. Every count-up, every change above and every other change of the coins
    /// calls it once, after the record has changed and before the save.
    static void PassOnCoins(float change);

    void UpdateUI();
    void UpdateHeartsUI();
    /// Write a passing figure into every coin or heart label, until the next redraw.
    void ShowCoins(float coins);
    void ShowHearts(float hearts);

    /// "999", "1K", "2M", "3B", "1Q": always rounded down.
    static std::string ChangeNumber(double amount);

private:
    void Start() override;
    void Update(float seconds) override;
    void OnSceneEnding() override;
    void OnSettle() override;

    void SaveAndRedraw();
    void UpdateBankruptcy();
    void DrawFigures();
};

}  // namespace wm
